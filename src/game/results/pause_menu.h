#pragma once

#include "game/ui/popup.h"

namespace game {

// The menu over a paused level: resume, restart, leave, the settings, and the sound, music and gore switches.
// The clock goes on under it, so the level may be won or lost before it closes.
class s_pause : public Popup {
 public:
  static inline int InstructionsOnScreen = 0;  // a lesson lies under the menu, and is armed again after it

  // It keeps a loss panel waiting until it gives the level back.
  bool holdsLevel = true;

  s_pause();
  void onStart() override;

  // A menu that leaves the level puts the dimming sheet back under the lesson's level.
  static void leaveLessonOverlay();

 private:
  Routine openMenu();
  Routine resumeGame();
  Routine restart();
  Routine leave();
  Routine openSettings();
  Routine askFirst(int quitCalled);
  void switchMusic();
  void switchSound();
  void switchGore();
  void showSwitches();
  void giveLessonBack();
};

// The HUD's pause button.
class PauseButton : public Behaviour {
 public:
  void onUpdate() override;
};

}  // namespace game
