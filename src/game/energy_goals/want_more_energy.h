#pragma once

#include "game/ui/popup.h"

namespace game {

// A refill to full for gems before the energy has run out, with the time to the next point. It counts the
// gems that the power screen has set aside for boosts as spent.
class k_WantMoreEnergyScript : public Popup {
 public:
  k_WantMoreEnergyScript();
  void onStart() override;
  void onEnable() override;

 private:
  Routine showCountdown();
  Routine refill();
  Routine close();
  int freeGems() const;

  ObjectRef TM_EnergyCount;
  ObjectRef TM_EnergyTime;
};

}  // namespace game
