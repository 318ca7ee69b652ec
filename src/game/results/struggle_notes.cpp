/*
 * Fills one popup template with two sets of content and carries out the gift behind each OK
 * button. The base class draws whatever content() returns when the popup starts; the subclasses
 * supply the texts and the routine that OK and the back key share. The effort note ends the level
 * and moves on to the power screen, while the extra chance restores the running level and returns
 * to it.
 */
#include "game/results/struggle_notes.h"

#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/level_lifecycle.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(k_EffortPopUpScreenScript);
REGISTER_COMPONENT(k_ExtraChancePopUpScreenScript);

namespace {

constexpr float kRayLength = 10;
constexpr float kEffortWait = 1;
constexpr float kPowerScreenAfter = 0.2f;
constexpr float kExtraChanceWait = 0.5f;

const StruggleNote::Content kEffort{
    .icon = "zombie-icon",
    .textBed = "3-bg",
    .title = "We Love Your Effort",
    .message =
        "We're Refilling The Energy Bar This Time On Us.\nTry To Plan How To Beat The Level Before "
        "Playing,\nThis Will Save Energy For Future Levels!",
    .pulsing = "icon",
    .pulseScale = 1.1f,
    .pulseTime = 0.6f,
};

const StruggleNote::Content kExtraChance{
    .icon = "magnet",
    .textBed = "2-bg",
    .title = "Extra Chance",
    .message = "Here Is An Extra Sprawl\nTo Help You Beat The Level!",
    .pulsing = "imgIcon",
    .pulseScale = 1.2f,
    .pulseTime = 0.3f,
};

}  // namespace

StruggleNote::StruggleNote() {
  tapPhase = TouchPhase::Began;
  rayLength = kRayLength;
}

void StruggleNote::onStart() {
  const Content& shown = content();
  child("icon")->sprite()->show(shown.icon);
  child("textBg")->sprite()->show(shown.textBed);
  setText(child("title_text"), std::string(shown.title));
  setText(child("textBg/message_text"), std::string(shown.message));
  // "icon" is also a child of this popup, so it is taken from here; a search of the whole scene
  // could find another object of that name.
  const ObjectRef pulsing = shown.pulsing == "icon" ? child("icon") : find(shown.pulsing);
  // PingPong runs the scale up and back without end: the effort icon swings between its own size
  // and 1.1, 0.6 seconds each way.
  scaleTo(pulsing, {.x = shown.pulseScale, .y = shown.pulseScale},
          {.time = shown.pulseTime, .ease = Ease::Linear, .loop = Loop::PingPong});
}

k_EffortPopUpScreenScript::k_EffortPopUpScreenScript() {
  onButton("btn_ok", &k_EffortPopUpScreenScript::OnOk, {.wait = kEffortWait});
  onBackKey(&k_EffortPopUpScreenScript::OnOk, kQuietAtOnce);
}

const StruggleNote::Content& k_EffortPopUpScreenScript::content() const { return kEffort; }

Routine k_EffortPopUpScreenScript::OnOk() {
  // Stored at once, so that an abrupt end keeps the gift.
  fillEnergy();
  // The level behind is over: the power screen begins it anew.
  if (inLevel()) clearLevel();
  // The outcome, the pause state and the level number are settled before the popup closes and the
  // power screen opens 0.2 seconds later.
  scr_MC_Play::clearOutcome();
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  prefs::last_played_level.set(currentLevel());
  closePopup(object(), kStacked);
  co_await seconds(kPowerScreenAfter);
  openPowerScreen(kStacked);
}

k_ExtraChancePopUpScreenScript::k_ExtraChancePopUpScreenScript() {
  allow_click = false;  // until it starts
  // No wait is set here, because the handler waits half a second itself, for the back key as well.
  onButton("btn_ok", &k_ExtraChancePopUpScreenScript::onOkClik, {.wait = 0});
  onBackKey(&k_ExtraChancePopUpScreenScript::onOkClik, kQuietAtOnce);
}

void k_ExtraChancePopUpScreenScript::onStart() {
  allow_click = true;
  StruggleNote::onStart();
}

const StruggleNote::Content& k_ExtraChancePopUpScreenScript::content() const { return kExtraChance; }

Routine k_ExtraChancePopUpScreenScript::onOkClik() {
  co_await seconds(kExtraChanceWait);
  closePopup(object(), kCloseOrdinary);
  // Replaces what was left rather than adding to it: 0 or 3 zombies both become 10.
  scr_CannonMove::TotalZombies = kFreshSupply;
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  // The cannon may have found itself empty: it turns and fires again, and offers no rescue.
  freeCannon();
  if (const auto cannon = findFirst<scr_CannonMove>()) {
    cannon->cancelOutOfZombies();
    if (cannon->sprHead) cannon->sprHead->setEnabled(true);
  }
  // The counter may be absent from the scene; the supply itself is already in place by now.
  if (const ObjectRef counter = find("zombieCount")) {
    setNumber(counter, kFreshSupply);
    counter->text()->color = kWhite;
    calmCounter(counter);
  }
}

}  // namespace game
