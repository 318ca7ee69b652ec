#pragma once

#include "game/ui/popup.h"

namespace game {

// Explains the powers met so far, one block each, in the order of their introduction.
class s_powerBoostHelp : public Popup {
 public:
  s_powerBoostHelp();
  void onStart() override;

 private:
  Routine OnClose();

  int InfoToShow = 0;  // how many blocks show
};

}  // namespace game
