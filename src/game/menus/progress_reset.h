#pragma once

#include "game/ui/alert.h"

namespace game {

// The question before all progress is wiped. Yes wipes it and starts the game again from its load screen;
// No and the back key give the settings popup that asked its taps back.
class s_resetGame : public Alert {
 public:
  ObjectRef settings;  // the one that asked: a level's pause menu left over the menus may open a second

  s_resetGame();
  void onCreate() override;

  // Everything but the balances, the energy clock and the seasonal lab's results.
  static void wipeProgress();

 private:
  Routine OnNoClick();
  void resetAndRestart();

  ObjectRef FB_Black;
};

}  // namespace game
