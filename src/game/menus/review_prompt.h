#pragma once

#include "game/ui/popup.h"

namespace game {

// Asks the player to rate the game. Yes opens the store page, No the feedback popup, and the back key
// neither; in a level each then goes on as the win would have.
class s_reviewGame : public Popup {
 public:
  bool isPressNo = false;  // the feedback popup follows, and takes over the menus' popup flag

  s_reviewGame();
  void onCreate() override;
  void onDestroy() override;

 private:
  Routine rate();
  Routine decline();
  Routine onBackPress();
};

}  // namespace game
