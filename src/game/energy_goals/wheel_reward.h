#pragma once

#include "game/ui/popup.h"

namespace game {

// Shows and pays the prize that a spin of the wheel stopped on, then offers more spins, another spin or the
// way back to the wheel. It is added to a copy of "prefab/dailySpinReward".
class s_dailySpinReward : public Popup {
 public:
  int wonCoins = 0;
  int wonGems = 0;
  int gotUnlucky = 0;

  s_dailySpinReward();
  void onStart() override;
  // Counts this spin for the first goal of the wheel that it advances, and stops at one that completes.
  void checkDailySpinGoal();

 private:
  Routine opening();
  void payPrize();
  void callBG();
  Routine buySpins();
  Routine backToWheel();

  ObjectRef FB_BlackImage;
};

// Returns to the wheel, switched on again with a new layout, or makes a new one where none is left.
Routine returnToWheel(ObjectRef backdrop);

}  // namespace game
