#pragma once

#include "game/ui/popup.h"

namespace game {

// Announces the power that a level introduces, and stores it as unlocked. Continue hands back to the power
// screen, which then opens as usual.
class s_newPowerUnlocked : public Popup {
 public:
  int powerToUnlock = 0;  // its unlock number

  s_newPowerUnlocked();
  void onStart() override;

 private:
  Routine open();
  Routine startAnimation(int unlockNumber);
  Routine onContinue();

  ObjectRef activePower;
  ObjectRef inActivePower;
};

}  // namespace game
