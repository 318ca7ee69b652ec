/*
 * Runs the popup that stands over a level about to be lost. A countdown routine starts with the
 * popup, and each answer ends it through stopCountdown before the popup closes. Going on, by pack
 * or by video, frees the cannon and sets the pause state back to running; giving up opens the loss
 * panel instead. Reaching 0 chooses nothing.
 */
#include "game/results/second_chance.h"

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/results/leave_level.h"
#include "game/shell/prefs.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_secondChance);

namespace {

constexpr float kFirstWait = 0.5f;
constexpr float kHalfStep = 0.5f;
constexpr float kShrink = 0.3f;
constexpr float kBackKeyWait = 0.5f;

}  // namespace

s_secondChance::s_secondChance() {
  onButton("btn_yes", &s_secondChance::goOnWithPack);
  onButton("btn_no", &s_secondChance::giveUp);
  onButton("btn_video", &s_secondChance::watchVideo);
  onBackKey(&s_secondChance::giveUpByBackKey, kQuietAtOnce);
}

void s_secondChance::load(const Fields& fields) { fields.read("bg_sound", bg_sound); }

void s_secondChance::onStart() {
  count_text = child("countDown/countDownText");
  setNumber(count_text, time_val);
  breakFlag = true;
  if (!bg_sound.empty()) owner().audio()->playOnce(bg_sound);
  start(startCountdown(), "countdown");
}

Routine s_secondChance::startCountdown() {
  co_await seconds(kFirstWait);
  co_await countdown();
}

Routine s_secondChance::countdown() {
  // It rests at 0, however the popup was answered.
  while (breakFlag && time_val > 0) {
    // One step lasts a second. The text shrinks away within the first half, so the number changes
    // while it cannot be seen and grows back during the next step. From 5, with the first wait, 0
    // appears after 5.5 seconds, without a tick.
    co_await seconds(kHalfStep);
    scaleTo(count_text, {.x = 0, .y = 0}, linear(kShrink));
    co_await seconds(kHalfStep);
    setNumber(count_text, --time_val);
    if (time_val > 0) tick()->play();
    scaleTo(count_text, {.x = 1, .y = 1}, linear(kShrink));
  }
  tick()->stop();
}

void s_secondChance::stopCountdown() {
  breakFlag = false;
  stop("countdown");
  // The routine may be stopped while the text is shrunk, so its full size is restored here.
  scaleTo(count_text, {.x = 1, .y = 1}, linear(kShrink));
}

Ref<AudioSource> s_secondChance::tick() const { return child("countDown")->audio(); }

void s_secondChance::goOnWithPack() {
  tick()->stop();
  tick()->setEnabled(false);
  stopCountdown();
  scr_CannonMove::ZPUSED = prefs::ZombiePack.get();
  freeCannon();
  // The level goes on, so its pause button must work again.
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  closePopup(object(), kCloseOrdinary);
  if (const ObjectRef pack = find("btnzombiePack")) pack->sprite()->show("zombie-pack-button-active");
}

Routine s_secondChance::giveUp() {
  tick()->stop();
  stopCountdown();
  closePopup(object(), kStacked);
  co_await openLossPanel();
}

Routine s_secondChance::giveUpByBackKey() {
  tick()->setEnabled(false);
  stopCountdown();
  dropLostLevel();
  co_await seconds(kBackKeyWait);
  closePopup(object(), kStacked);
  co_await openLossPanel();
}

void s_secondChance::watchVideo() {
  tick()->stop();
  // The countdown is still running here; with the source disabled, its later steps make no sound
  // behind the video.
  tick()->setEnabled(false);
  video_.show([this] { videoWatched(); },
              [this] {
                // No video, or one left unwatched: the offer stands.
                tick()->setEnabled(true);
                // Taps are given back, since the popup stays open after this outcome.
                allow_click = true;
              });
}

void s_secondChance::videoWatched() {
  stopCountdown();
  freeCannon();
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  closePopup(object(), kCloseOrdinary);
  sendOptional(find("p_Cannon(Clone)"), "WatchVideoUpdate");
}

}  // namespace game
