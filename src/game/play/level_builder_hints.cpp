// What a level teaches as it begins: a new power, the tutorial's steps and their blinking hints.

#include "game/contraptions/glass.h"
#include "game/play/cannon.h"
#include "game/play/game_play_object.h"
#include "game/play/level_builder.h"
#include "game/play/level_controller.h"
#include "game/powers/power_ids.h"
#include "game/powers/power_overlay.h"
#include "game/powers/tutorial_overlay.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/ui/blink.h"

namespace game {

namespace {

constexpr int kGlassLesson = 13;
constexpr int kWheelLesson = 35;

constexpr const char* kBlinking = "decreaseAlpha";
constexpr float kBlinkStepTime = 0.07f;
constexpr int kBlinksInAll = 30;

bool introductionIsDue() {
  const PowerInfo* power = powerIntroducedOn(currentLevel());
  if (!power) return false;
  // The skip power is introduced while its state is kUnlocked, the others while theirs is
  // kInstructionDue.
  const int dueState = power->id == power_id::kSkip ? power_unlock::kUnlocked : power_unlock::kInstructionDue;
  return prefs::power_unlocked[power->unlockNumber].get() == dueState;
}

template <class Lesson>
ObjectRef makeOverlay() {
  // The pooled popup is generic: the Lesson component added here decides what it teaches. An empty
  // pool result is passed on, and callers treat it as no overlay.
  const ObjectRef overlay = takeFromPool("0_energy_popup");
  if (!overlay) return {};
  overlay->add<Lesson>();
  overlay->add<GamePlayObject>();
  return overlay;
}

// Returns whether there is now an overlay, which frees the cannon once it has been read.
bool showStep(const Instructions& step) {
  const ObjectRef overlay = step._objectDis.empty() ? ObjectRef() : makeOverlay<scr_Instructions>();
  if (!overlay) return false;
  const ObjectRef panel = overlay->childAt(0);
  panel->setLocalZ(panel->localPosition().z + 2);
  send(overlay, "getDataList", step);
  return true;
}

}  // namespace

// SetupLevel() has left play paused. With an overlay this method keeps it so; without one play
// starts here, unless the pause menu came up during the build.
void ReadFullLevel::showPopUp() {
  if (const ObjectRef overlay = introductionIsDue() ? makeOverlay<s_powerInstructions>() : ObjectRef()) {
    scaleFrom(overlay, {.x = 0, .y = 0}, {.time = 0.3f, .ease = Ease::OutBack});
  } else if (!pauseMenuIsUp()) {
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  }
}

void ReadFullLevel::beginTutorial() {
  scr_CannonMove::allowTouch = 1;
  for (const Instructions& step : mListInstDetails) {
    if (step._levelno != currentLevel()) continue;
    scr_CannonMove::allowTouch = showStep(step) ? 0 : 1;
    // The overlay and allowTouch are settled before the hint is tried, so a hint whose object is
    // missing costs only its blinking and the remaining steps still run.
    guarded([&] { blinkHint(step); });
  }
}

void ReadFullLevel::blinkHint(const Instructions& step) {
  // A step that names no object has nothing to blink, except on the glass lesson, where every pane
  // does.
  if (step._objectName.empty()) {
    if (currentLevel() != kGlassLesson) return;
    for (const Ref<scr_Glass>& glass : findAll<scr_Glass>())
      start(decreaseAlpha(glass->get<Sprite>()), kBlinking);
    return;
  }
  const ObjectRef subject = find(step._objectName);
  if (!subject) throw Error("level {} has no {} for its hint", currentLevel(), step._objectName);
  for (const Ref<Sprite>& sprite : subject->getAllInTree<Sprite>()) start(decreaseAlpha(sprite), kBlinking);
  if (currentLevel() == kWheelLesson) subject->getInTree<Sprite>()->owner().body()->sleep();
}

Routine ReadFullLevel::decreaseAlpha(Ref<Sprite> sprite) {
  // The counter is shared by all the blinking sprites, so kBlinksInAll is split among them: three
  // sprites started together blink about ten times each.
  colorBlink = 0;
  do {
    co_await blinkRed(sprite, kBlinkStepTime);
  } while (sprite && ++colorBlink < kBlinksInAll);
}

// Each hint finishes the blink it is in, and so ends white.
Routine ReadFullLevel::StopBlinking() {
  // The next increment reaches kBlinksInAll and ends each loop after its current blink. The second
  // that follows gives those blinks time to finish before the rest are stopped by name.
  colorBlink = kBlinksInAll - 1;
  co_await seconds(1);
  stop(kBlinking);
}

}  // namespace game
