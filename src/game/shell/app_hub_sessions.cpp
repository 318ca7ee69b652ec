// Leaving the game and coming back: saving, the count of sessions and the request for a review.

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/menus/settings_popup.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/results/pause_menu.h"
#include "game/shell/app_hub.h"
#include "game/shell/database_setup.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/shell/wallet.h"
#include "game/social/social_facade.h"

namespace game {

namespace prefs {
constexpr IntPreference sessionCount{"sessionCount"};
constexpr IntPreference authorize_session{"authorize_session"};  // sessions ended while logged in
}  // namespace prefs

namespace {

constexpr double kAbsenceForNewSession = 120;  // seconds

// After 25 the next ones are 30, 45 and 60.
bool isReviewSession(int session) {
  return session == 3 || session == 9 || session == 25 || (session > 25 && session % 15 == 0);
}

void storeState() {
  storeGoalProgress();
  storeBalances();
  prefs::setVolume.set(musicSource()->volume);
  prefs::setSoundStatus.set(s_SettingScreen::sound_status);
  prefs::setMusicStatus.set(s_SettingScreen::music_status);
}

// Takes back what storeState saved at the pause, except the goal progress.
void reloadState() {
  reloadBalances();
  musicSource()->volume = prefs::setVolume.get();
  s_SettingScreen::setSoundStatus(prefs::setSoundStatus.get());
  s_SettingScreen::music_status = prefs::setMusicStatus.get();
}

// A level that is already paused, has no targets left or has run out of zombies gets no pause
// menu.
bool levelIsUnderWay() {
  return inLevel() && scr_MC_Play::Pause_active < scr_MC_Play::kPaused && scr_MC_Play::targetsRemain() &&
         scr_CannonMove::hasZombiesLeft();
}

// What is open in the level takes no taps until the pause menu has gone.
void disarmLevelPopup() {
  for (const char* name : {"p_GPPowerInst(Clone)", "0_energy_popup(Clone)0"}) {
    const ObjectRef popup = find(name);
    if (!popup) continue;
    send(popup, "setBoolFalse");
    s_pause::InstructionsOnScreen = 1;
    // Only the first popup found is disarmed.
    return;
  }
}

void openPauseMenu() {
  const bool underLesson = scr_MC_Play::Pause_active == scr_MC_Play::kUnderLesson;
  if (!underLesson) disarmLevelPopup();
  pauseLevel(/*withClick=*/false);
  // Written after pauseLevel so that this value is the one that stands, and the lesson under the
  // menu is not forgotten.
  if (underLesson) scr_MC_Play::Pause_active = scr_MC_Play::kPausedOverLesson;
}

}  // namespace

void s_mainCamera::onAppPause() {
  if (!gameStarted) return;
  storeState();
  // The time away is credited from the stored stamp on return, so the clock must not count it as
  // well.
  stopClock();
  guarded([this] { notification_conditions(); });
  if (levelIsUnderWay()) openPauseMenu();
  pausedAt_ = deviceNow();
  isGoogleAds = false;
}

void s_mainCamera::onAppResume() {
  if (!pausedAt_) return;
  // Taking the stamp out makes a second resume without a pause between them do nothing.
  const double absence = secondsSince(*std::exchange(pausedAt_, {}));
  // The routine waits a tick before it credits the absence, so reloadState has restored the stored
  // energy by then and does not overwrite the credit.
  runClock(ReadServerTime());
  reloadState();
  // Must follow reloadState, which would otherwise replace the balance that holds the reward.
  const bool fromNotification = checklocalnotification(/*launch=*/false);

  // An absence of 119 seconds continues the old session; one of 120 can begin a new one.
  if (absence < kAbsenceForNewSession) {
    isGoogleAds = false;
    return;
  }
  if (prefs::sessionCount.get() == 1) increase_count = 1;
  manage_session(fromNotification);
}

void s_mainCamera::onAppQuit() {
  if (!gameStarted) return;
  if (isInternetAvailable() && fbModule::userLoggedIn()) prefs::authorize_session.add(1);
  guarded([] { menuHub()->finishGoalQueue(); });
  storeState();
  guarded([this] { notification_conditions(); });
  closeDatabase();
}

void s_mainCamera::manage_session(bool fromNotification) {
  // The mark is used up here, so it excuses one return only.
  if (std::exchange(isGoogleAds, false)) return;
  const bool counts = increase_count == 1 && !fromNotification && !inLevel() && !s_menu_scroll::pop_up_Flag;
  // Restored whether or not this return counted, so a suppression lasts for a single call.
  increase_count = 1;
  applaunch = true;
  if (!counts) return;

  prefs::sessionCount.add(1);
  prefs::ShowSpotAdBanner.set(0);
  prefs::isSpotAdVisible.set(0);
  const bool mayAsk =
      prefs::NewGDPRPrivacy.get() >= 1 && prefs::DoneReview.get() == 0 && isInternetAvailable();
  // The count already includes this session, so the first request comes in the third.
  if (mayAsk && isReviewSession(prefs::sessionCount.get())) after(0.5, [this] { reviewGamePopup(); });
}

void s_mainCamera::reviewGamePopup() {
  // The map may have been left during the half second's delay. The flag is set only if the popup
  // did open, and while set it also keeps returns from counting as sessions.
  if (MainScreen->active() && openPopup("prefab/review_Game")) s_menu_scroll::pop_up_Flag = true;
}

Routine s_mainCamera::GPGS_TimeoutCalled() {
  // With no sign-in pending the message is ignored, and clearing the mark below makes a repeated
  // one harmless.
  if (google_btn_pressed <= 0) co_return;
  google_btn_pressed = 0;
  prefs::ActualGPGSSignIn.set(0);
  if (!inLevel() && MainScreen->active()) refreshLabMap();
  co_await seconds(0.5);
  s_touch_handler::showSignInNote("GPGSSignInError");
}

}  // namespace game
