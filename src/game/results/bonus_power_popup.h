#pragma once

#include <string_view>

#include "game/ui/popup.h"

namespace game {

// Added to a copy of "prefab/powerUnlocked" in place of its own behaviour: after a run of losses it gives a
// power free for one attempt, and its OK button starts the level.
class k_BonusPopupScreenScript : public Popup {
 public:
  struct Gift {
    int powerId;
    std::string_view message;
  };
  // The power for a draw of randomInt(1, drawsOn(level)); the first draw on any level is trajectory.
  static int drawsOn(int level);
  static const Gift& giftFor(int draw);

  k_BonusPopupScreenScript();
  void onStart() override;

 private:
  Routine startAnimation(int power_no);
  Routine OnContinue();

  ObjectRef activePower;
  ObjectRef inActivePower;
};

}  // namespace game
