#pragma once

#include "game/ui/popup.h"

namespace game {

// The question before leaving or restarting a level that has begun, which gives nothing back. "No" hands the
// level back as the pause menu's resume does.
class s_Quit_Confirm : public Popup {
 public:
  enum Asker { kNobody = 0, kLeave = 1, kRestart = 2 };
  static inline int quitCalled = kNobody;  // which of the pause menu's buttons asked

  bool holdsLevel = true;  // see s_pause

  s_Quit_Confirm();
  void onStart() override;

 private:
  Routine onExit();
  Routine restart();
  Routine leave();
  Routine leaveToMap();
  Routine OnNoClick();
};

// Opened by the pause menu over the frozen level.
void openQuitPrompt();

}  // namespace game
