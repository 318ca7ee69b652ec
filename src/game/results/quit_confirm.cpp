/*
 * Asks for confirmation before a begun level is given up, and acts on the answer. "Yes" goes to
 * onExit, which branches on quitCalled, set by the pause menu before it opens the prompt. "No"
 * goes to OnNoClick, which thaws the level and gives control either to a lesson still on screen or
 * to the player. The level stays frozen from the pause menu until then, and may be decided in the
 * meantime.
 */
#include "game/results/quit_confirm.h"

#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/level_lifecycle.h"
#include "game/results/leave_level.h"
#include "game/results/pause_menu.h"
#include "game/results/run_of_losses.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"

namespace game {

REGISTER_COMPONENT(s_Quit_Confirm);

namespace {

constexpr std::string_view kEnergyLesson = "0_energy_popup(Clone)0";
constexpr std::string_view kPowerLesson = "p_GPPowerInst(Clone)";
constexpr float kBackdropDepth = -4.7f;
constexpr float kBackdropOverPowerLesson = -5.5f;
constexpr Vec3 kLessonOverMenus{0, 0, -7.8f};

// Above the free levels an energy point is lost, which the template's own message warns of.
constexpr std::string_view kFreeLevelMessage = "Are You Sure You\nWant To Quit?";

void putBackdropAt(float depth) { backdrop()->setLocalPosition({0, 0, depth}); }

// Undoes the backdrop shift and forgets the lesson, so that neither carries over into the next
// level.
void cleanUp() {
  putBackdropAt(kBackdropDepth);
  s_pause::InstructionsOnScreen = 0;
}

}  // namespace

void openQuitPrompt() {
  const ObjectRef prompt = instantiate("prefab/p_quit_confirm");
  if (!prompt) return;
  if (currentLevel() <= kLastFreeLevel)
    setText(prompt->child("message_text"), std::string(kFreeLevelMessage));
  openPopup(prompt, kStacked);
}

s_Quit_Confirm::s_Quit_Confirm() {
  onButton("btn_yes", &s_Quit_Confirm::onExit, {.wait = 0.6f});
  onButton("btn_no", &s_Quit_Confirm::OnNoClick, {.wait = kStacked});
  onBackKey(&s_Quit_Confirm::OnNoClick, kQuietAtOnce);
}

void s_Quit_Confirm::onStart() {
  if (find(kPowerLesson)) putBackdropAt(kBackdropOverPowerLesson);
  // Moves the lesson in depth only for the prompt's sake; its x and y are set to 0 as well.
  if (const ObjectRef lesson = find(kEnergyLesson)) lesson->setLocalPosition(kLessonOverMenus);
}

Routine s_Quit_Confirm::onExit() {
  // The energy lesson goes first, so it does not stay on screen during the waits of the exit.
  destroy(find(kEnergyLesson));
  switch (quitCalled) {
    case kRestart: co_await restart(); break;
    case kLeave: co_await leave(); break;
    default: co_await leaveToMap(); break;
  }
  // Runs after whichever exit was taken, once its routine has finished.
  cleanUp();
}

Routine s_Quit_Confirm::restart() {
  endRunOfLosses();
  clearLevel();
  co_await seconds(0.5);
  prefs::last_played_level.set(currentLevel());
  co_await leaveToPowerScreen(object(), ShopRoute::LevelCompleted);
}

Routine s_Quit_Confirm::leave() {
  endRunOfLosses();
  co_await leaveLevel(object(), LevelExit::LevelGrid);
}

// Nothing asks that way, but a prompt opened so leaves as a level that never began.
Routine s_Quit_Confirm::leaveToMap() {
  // Must be asked while the level still stands, before leaveLevel takes it away.
  if (!levelHasBegun()) refundUnbegunLevel();
  endRunOfLosses();
  co_await leaveLevel(object(), LevelExit::LabMap);
}

Routine s_Quit_Confirm::OnNoClick() {
  // Checked before the prompt lets go of the level, since the outcome may have fallen while it was
  // open.
  if (levelWasDecided()) co_return co_await openDecidedPanel(object(), kStacked, kCloseOrdinary);
  holdsLevel = false;
  // Looked up once, before the wait, because it decides both how the prompt closes and who gets
  // control afterwards.
  const ObjectRef energyLesson = find(kEnergyLesson);
  closePopup(object(), energyLesson ? kStacked : kCloseOrdinary);
  co_await seconds(kStacked);
  // Asked a second time because the level could also be decided during the closing wait.
  if (openWinPanelIfWon() || levelWasDecided()) co_return;

  thawBodies();
  if (energyLesson) {
    putBackdropAt(kBackdropDepth);
    backdrop()->sprite()->color = {1, 1, 1, 0.7f};
    send(energyLesson, "setBool");
  } else if (const ObjectRef hint = find(kPowerLesson)) {
    putBackdropAt(kBackdropDepth);
    send(hint, "setBool");
  } else {
    // Only without a lesson does the level run again from here; in the branches above, the lesson
    // gets its message and Pause_active is left alone.
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
    if (s_pause::InstructionsOnScreen == 1) {
      s_pause::InstructionsOnScreen = 0;
    } else {
      freeCannon();
    }
    putBackdropAt(kBackdropDepth);
  }
}

}  // namespace game
