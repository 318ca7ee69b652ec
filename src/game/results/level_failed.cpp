#include "game/results/level_failed.h"

#include "game/menus/settings_popup.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/results/ad_schedule.h"
#include "game/results/leave_level.h"
#include "game/results/pause_menu.h"
#include "game/results/quit_confirm.h"
#include "game/results/run_of_losses.h"
#include "game/services/interstitial.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/player_segment.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/social/social_handler.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_level_failed);

namespace {

constexpr float kFirstStep = 0.3f;
constexpr float kSecondStep = 0.3f;
constexpr float kRetryCheckDelay = 0.5f;
constexpr int kScoreSteps = 10;
constexpr float kScoreStepTime = 0.17f;

// The shop and its alert bring the panel back by these.
constexpr ShopRoute kShopReturn = ShopRoute::ZombieFailed;
constexpr ShopRoute kSocialAlertReturn = ShopRoute::SocialZombieFailed;
constexpr ShopRoute kEnergyReturn = ShopRoute::LevelFailed;

bool isLastOfItsLab(int level) { return level == lastLevelOf(labOf(level)); }

int shownLevelNumber(int level) { return inSeasonalLab() ? level - SocialHandler::specialModeLevel : level; }

}  // namespace

bool lossPanelMustWait() {
  for (const auto& menu : findAll<s_pause>()) {
    if (menu->holdsLevel) return true;
  }
  for (const auto& prompt : findAll<s_Quit_Confirm>()) {
    if (prompt->holdsLevel) return true;
  }
  return inLevel() && (find("SettingScreen(Clone)") || find("zombie_shop(Clone)"));
}

s_level_failed::s_level_failed() {
  allow_click = false;  // until the texts are filled
  onButton("close_btn", &s_level_failed::close, {.wait = 0.6f});
  onButton("btn_retry", &s_level_failed::retry);
  onButton("btn_home", &s_level_failed::home);
  onButton("btn_next", &s_level_failed::next);
  onButton("btn_shop", &s_level_failed::shop, {.wait = 0});
  onButton("btn_FB_Friend", &s_level_failed::friends);
  onBackKey(&s_level_failed::close, kQuietAtOnce);
  listen("setBool", [this] {
    allow_click = true;
    owner().audio()->setEnabled(true);
  });
  listen("setBoolFalse", [this] {
    allow_click = false;
    owner().audio()->setEnabled(false);
  });
}

void s_level_failed::onEnable() { prefs::videogatrescueorboost.set(0); }

void s_level_failed::onStart() { start(openPanel()); }

Routine s_level_failed::openPanel() {
  scr_CannonMove::allowTouch = 0;
  // Two losses at once, by two blades or a blade and a barrel, still make one panel.
  static Ref<s_level_failed> shown;
  if (shown && shown.pointer() != this) {
    destroy(object());
    co_return;
  }
  shown = Ref<s_level_failed>(this);
  const int level = currentLevel();
  if (lossPanelMustWait()) {
    // The screen over the level makes a new one when it gives the level back.
    shown = {};
    destroy(object());
    closingSteps();
    co_return;
  }

  if (scr_CannonMove::packInUse()) prefs::ZombiePack.set(scr_CannonMove::ZPUSED);
  loss_records::storeLabStars(level);
  loss_records::resetThreeStarGoal();
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  openPopup(object(), kOpenOrdinary);
  hideZombie(2);
  hideZombie(3);
  co_await seconds(kFirstStep);

  episod_unlocked = loss_records::markLabUnlockIfDue(level);
  next_status = loss_records::levelStatus(level + 1);
  fillTexts();
  allow_click = true;
  showNextButtonByRule();
  owner().audio()->playOnce("loss-jingle");
  co_await seconds(kSecondStep);

  if (level <= kLastFreeLevel) {
    // A lost free level gives a point back although it cost none.
    changeBalance(Currency::Energy, 1);
    child("reward_image/energy_image")->setActive(false);
  }
  start(play_animation(), "play_animation");
  if (level > kLastFreeLevel && next_status == 0) start(countLoss());
  // A tenth at a time, from 0 at once to the exact score.
  start(countUp(child("score_image/score"), 0, scr_MC_Play::newScore, kScoreSteps * kScoreStepTime,
                kScoreSteps));
  closingSteps();
}

void s_level_failed::closingSteps() {
  loss_records::markStuckLevel(currentLevel());
  send(mainCamera(), "UpdateLevelDataOnFail");
  if (object()) child("banner1")->setActive(false);
  ShowAd = countLossForAd(currentLevel());
}

void s_level_failed::showDueAdvert() {
  // Once, whether the panel is switched off or removed.
  if (std::exchange(ShowAd, false)) showInterstitialIfReady();
}

void s_level_failed::fillTexts() {
  setAmount(child("score_image/score"), scr_MC_Play::newScore);
  setText(child("title_text"), fmt::format("Level {} Failed!", shownLevelNumber(currentLevel())));
}

void s_level_failed::showNextButtonByRule() {
  const int level = currentLevel();
  const bool nextLabLocked = prefs::episod_status[labOf(level) + 1].get() == 0;
  const bool blockedByLab = isLastOfItsLab(level) && nextLabLocked && !episod_unlocked;
  if (next_status == 0 || blockedByLab) child("btn_next")->setActive(false);
}

Routine s_level_failed::countLoss() {
  co_await seconds(kRetryCheckDelay);
  CheckNumberOfRetry();
}

void s_level_failed::CheckNumberOfRetry() {
  if (game::countLoss() != LossHelp::MoreZombies) return;
  if (openPopup("prefab/getMoreZombies")) allow_click = false;
}

Routine s_level_failed::close() {
  owner().audio()->stop();
  owner().audio()->setEnabled(false);
  refreshFriendsIfLoggedIn();
  endRunOnClose();
  co_await leaveLevel(object(), LevelExit::LevelGrid);
}

Routine s_level_failed::retry() {
  owner().audio()->setEnabled(false);
  clearLevel();
  co_await seconds(kFirstStep);
  // A retry keeps the run of losses.
  co_await leaveToPowerScreen(object(), kEnergyReturn);
}

Routine s_level_failed::home() {
  owner().audio()->setEnabled(false);
  endRunOfLosses();
  co_await leaveLevel(object(), LevelExit::LabMap);
}

Routine s_level_failed::next() {
  owner().audio()->setEnabled(false);
  endRunOfLosses();
  clearLevel();
  co_await seconds(0.2f);
  setCurrentLevel(currentLevel() + 1);
  if (std::exchange(episod_unlocked, false)) co_return co_await leaveToLabUnlock(object());
  co_await leaveToPowerScreen(object(), kEnergyReturn);
}

Routine s_level_failed::shop() {
  owner().audio()->stop();
  owner().audio()->setEnabled(false);
  // The shop itself, unlike the note that it is locked, waits out the press. A loss that sends the player
  // to it tells the segment about an interested player.
  if (prefs::ZPReload.get() >= 1) {
    co_await seconds(0.5);
    ++s_userCategory::record().very_interested;
  }
  co_await visitZombieShop(object(), kShopReturn);
}

Routine s_level_failed::friends() {
  owner().audio()->setEnabled(false);
  if (s_mainCamera::isInternetAvailable()) {
    // The social frame gives the panel its taps back by this name.
    h_FBLoadData::FB_lastScreen = "levelFailed";
    send(sceneObject("menu"), "FBLevelComplete");
  } else {
    co_await stepAsideForAlert(object(), kSocialAlertReturn);
  }
}

}  // namespace game
