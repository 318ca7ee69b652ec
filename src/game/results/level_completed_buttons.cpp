// The ways out of the level-complete panel, and the popups that may come between a win and the next level.

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/menus/seasonal_completed.h"
#include "game/menus/seasonal_prompt.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/results/ad_schedule.h"
#include "game/results/leave_level.h"
#include "game/results/less_gore_hint.h"
#include "game/results/level_completed.h"
#include "game/results/level_failed.h"
#include "game/results/level_goals.h"
#include "game/results/level_save.h"
#include "game/results/run_of_losses.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/social/social_facade.h"
#include "game/social/social_handler.h"

namespace game {
namespace {

// Wires the buttons of the level-complete panel and decides what follows the win. The ways out run
// beforeButton first, and then wait, clear the level or leave, each in its own order. onNextCall
// holds the main choice: special endings and a due lab unlock come first, then a review, the
// less-gore hint or the next power screen. Whether a review is due was settled at the opening,
// when checkConditions passed the win to countWinIntoRuns and kept the answer in
// condition_checked.
constexpr ShopRoute kReturnKey = ShopRoute::LevelCompleted;
constexpr ShopRoute kShopReturnKey = ShopRoute::ZombieCompleted;
// The runs of good wins that ask for a review.
constexpr int kStarRunFrom = 15;
constexpr int kStarRunLength = 4;  // wins before the one that asks
constexpr int kWinRunFrom = 20;
constexpr int kWinRunAsksAbove = 33;
constexpr int kWinRunLength = 14;
// Lies above both limits below: the run stops counting and a loss no longer clears it, so it asks
// at most once while the panel lives.
constexpr int kWinRunAsked = 100;
constexpr int kWinRunStopsCounting = 69;
constexpr int kWinRunKeptAfterLoss = 50;

}  // namespace

void s_level_completed::listenToButtons() {
  onButton("btn_next", [this]() -> Routine {
    beforeButton();
    if (const auto pulse = child("btn_next")->animator()) pulse->stop();
    GC_Collect();
    co_await seconds(0.2);
    co_await onNextCall();
  });
  onButton("btn_retry", [this]() -> Routine {
    beforeButton();
    owner().audio()->stop();
    GC_Collect();
    co_await seconds(0.2);
    co_await onRetryCall();
  });
  onButton("btn_home", [this]() -> Routine {
    beforeButton();
    // Home and close give up the free power; next and retry leave it alone.
    dropFreePower();
    GC_Collect();
    co_await onHomeCall();
  });
  onButton("btn_close", [this]() -> Routine {
    beforeButton();
    owner().audio()->stop();
    co_await onCloseCall();
  });
  onButton("btn_watchVideo", [this] {
    beforeButton();
    // watchVideo sets allow_click again itself, from either callback of the offer or after
    // kVideoPatience.
    watchVideo();
  });
  onButton("btn_shop", [this]() -> Routine {
    beforeButton();
    owner().audio()->stop();
    co_await visitZombieShop(object(), kShopReturnKey);
  });
  // Hidden, but it must never keep the lock if it shows.
  onButton("btn_FB_Friend", [this]() -> Routine {
    beforeButton();
    if (!s_mainCamera::isInternetAvailable()) {
      co_await stepAsideForAlert(object(), ShopRoute::SocialZombieCompleted);
      co_return;
    }
    co_await seconds(0.5);
    allow_click = true;
  });
  onButton("FB_Share_Score", [this] { allow_click = true; }, {.wait = 0, .punch = false, .sound = false});
  onBackKey([this]() -> Routine {
    beforeButton();
    co_await onCloseCall();
  });
}

void s_level_completed::beforeButton() {
  // From the press on, a late "init_levelComplete" finds kNotWon and does nothing.
  scr_MC_Play::level_complete_called = scr_MC_Play::kNotWon;
  destroy(find("LevelComplete-new Best(Clone)0"));
}

void s_level_completed::GC_Collect() { clearLevel(); }

Routine s_level_completed::onNextCall() {
  allow_click = false;
  if (level_ == s_mainCamera::lastLevel && prefs::last_level_reached.get() == s_mainCamera::lastLevel) {
    closePopup(object(), kStacked);
    co_await seconds(kStacked);
    openPopup("prefab/allLevelComplete", kStacked);
    co_return;
  }
  // With specialModeLevel at 200 and 20 levels in a lab, say, this is level 220. This branch and
  // the lab unlock below return before setCurrentLevel, so the won level is still the current one
  // when they leave.
  if (inSeasonalLab() && level_ == SocialHandler::specialModeLevel + kLevelsPerLab) {
    co_await callhalloweCompleted();
    co_return;
  }
  if (!inSeasonalLab() && LabUnlock::doNeedLabConfirmation()) {
    prepareLabUnlock(level_);
    co_await callEpisodeUnlock();
    co_return;
  }

  // Set before the choice below, because the popups also lead on to the next level's power screen.
  setCurrentLevel(level_ + 1);
  const bool review = s_CBlevelCompleted::socialPopup == s_CBlevelCompleted::kReview;
  // Both review branches need a point of energy; without one the press falls through to the hint
  // or to defaultCase. This first branch skips the checks that popupsFlow makes.
  if (canAfford(Currency::Energy, 1) && review) {
    start(callRateUs());
  } else if (canAfford(Currency::Energy, 1) && condition_checked) {
    condition_checked = false;
    start(popupsFlow());
  } else if (lessGorePopupShowed == 0 && lessGoreHintFits(level_ + 1)) {
    start(callLessGorePopUp());
  } else {
    start(defaultCase());
  }
  setEnabled(false);
}

// The seasonal lab's last level thanks the player instead of going on.
Routine s_level_completed::callhalloweCompleted() {
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  s_CBlevelCompleted::socialPopup.clear();
  openSeasonalCompleted();
}

Routine s_level_completed::callEpisodeUnlock() {
  co_await leaveToLabUnlock(object());
  episod_unlocked = false;
}

Routine s_level_completed::onRetryCall() {
  allow_click = false;
  if (canAfford(Currency::Energy, 1) || prefs::ReloadEnergy.get().empty()) resetThreeStarRun();
  // The current level has not been moved on, unlike in onNextCall.
  start(defaultCase());
  setEnabled(false);
  co_return;
}

Routine s_level_completed::onHomeCall() {
  // Taken from the kept level_, as the button has already cleared the level.
  s_menu::episod_no = labOf(level_);
  s_menu_scroll::menu_flag = true;
  allow_click = false;
  co_await seconds(0.5);
  leaveToLabMap(object());
}

Routine s_level_completed::onCloseCall() {
  prefs::isSpotAdVisible.set(1);
  refreshFriendsIfLoggedIn();
  dropFreePower();
  allow_click = false;
  co_await leaveLevel(object(), LevelExit::LevelGrid, 0.2f);
  setEnabled(false);
}

Routine s_level_completed::popupsFlow() {
  // Offline, or once DoneReview is set, the player goes straight on. The request is then used up,
  // since onNextCall has already cleared condition_checked.
  if (s_mainCamera::isInternetAvailable() && prefs::DoneReview.get() == 0) {
    co_await callRateUs();
  } else {
    co_await defaultCase();
  }
}

// The power screen of the next level comes after the review popup.
Routine s_level_completed::callRateUs() {
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  // Left set, it could send a later press of Next into the review branch again.
  s_CBlevelCompleted::socialPopup.clear();
  openPopup("prefab/review_Game", kStacked);
}

// Once while the panel lives: a new run of the app may show it again.
Routine s_level_completed::callLessGorePopUp() {
  lessGorePopupShowed = 1;
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  s_CBlevelCompleted::socialPopup.clear();
  openLessGoreHint();
}

Routine s_level_completed::defaultCase() { co_await leaveToPowerScreen(object(), kReturnKey); }

bool countWinIntoRuns(ReviewRuns runs, int level, int stars) {
  bool asks = false;
  // While the flag is 1, a win run of 12 drops to 0 and this win makes it 1 again, so it gets no
  // further than 1.
  if (s_level_failed::resetConditions == 1) {
    if (runs.levelsInARaw < kWinRunKeptAfterLoss) runs.levelsInARaw = 0;
    runs.starsInaRaw = 0;
  }
  if (level > kStarRunFrom) {
    if (stars != 3 || runs.continuousStar != 0) {
      runs.starsInaRaw = 0;
    } else if (++runs.starsInaRaw > kStarRunLength) {
      asks = true;
      runs.starsInaRaw = 0;
      runs.continuousStar = 1;
    }
  }
  if (runs.levelsInARaw <= kWinRunStopsCounting && level >= kWinRunFrom) {
    ++runs.levelsInARaw;
    // Played straight through from level 20, level 34 is the 15th win and passes both tests.
    // Replays may fill the count sooner, but a win up to level 33 does not ask.
    if (runs.levelsInARaw > kWinRunLength && level > kWinRunAsksAbove) {
      runs.levelsInARaw = kWinRunAsked;
      asks = true;
    }
  }
  return asks;
}

void s_level_completed::checkConditions(int level) {
  // The runs are references, so the counts are written back into the lab map's s_menu and this
  // panel. star_val must be final by now.
  const ReviewRuns runs{labMapScreen()->get<s_menu>()->starsInaRaw, levelsInARaw, continuousStar};
  if (countWinIntoRuns(runs, level, star_val)) condition_checked = true;
}

}  // namespace game
