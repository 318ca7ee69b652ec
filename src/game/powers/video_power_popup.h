#pragma once

#include "game/common.h"

namespace game {

// Shows the power that a video on the power screen won, as the level after it begins. It takes no input and
// removes itself after about 4.4 s; the cannon holds its fire for the first 3.75 s of the level.
class gameplaypowerunlocked : public Behaviour {
 public:
  ObjectRef activePower;                            // the coloured emblem, with its rays
  ObjectRef inActivePower;                          // the two grey halves
  std::string powerUnlocked = "PowerUnlockScreen";  // the reveal's sound
  int powerToUnlock = 0;                            // the unlock number; set by the creator
  ObjectRef black_back;

  void load(const Fields& fields) override;
  void onEnable() override;

 private:
  Routine StartAnim();
  Routine startAnimation(int power_no);
};

// The name shown for an unlock number, empty for one that no video gives.
std::string_view videoPowerName(int unlockNumber);

}  // namespace game
