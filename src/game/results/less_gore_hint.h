#pragma once

#include "game/ui/alert.h"

namespace game {

// Tells a player who plays with less gore that the pause menu's switch gives more. OK goes on to the power
// screen of the next level.
class s_lessgorePopup : public Alert {
 public:
  s_lessgorePopup();
  void onStart() override;

 private:
  void showPauseButtonPicture();
  Routine OnOkClick();
};

// The win panel's next-level road offers it once while the panel lives, when nothing else is due and
// `nextLevel` can begin: this is the rest of that rule.
bool lessGoreHintFits(int nextLevel);
// Made from the shared alert, and slid in over the closed panel.
void openLessGoreHint();

}  // namespace game
