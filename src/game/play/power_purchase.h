#pragma once

#include "game/common.h"

namespace game {

// On the main camera: buying a power during play when the gems fall short. The gems shop covers the level
// meanwhile, and on its way back tells this whether the player bought gems.
class PowerPurchase : public Behaviour {
 public:
  static inline ObjectRef goGPPower;  // the button whose power is being bought
  static inline ObjectRef go_inApp;   // the shop

  PowerPurchase();

  Routine gpBuyPower(ObjectRef goPower);
  // Charges and applies the power that waits for the purchase, if the gems are now there.
  void checkForInappPower();
  // Offers the power again after a trip to the shop that bought nothing.
  Routine resetPowerValues();
};

}  // namespace game
