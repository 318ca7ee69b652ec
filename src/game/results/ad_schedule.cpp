/*
 * Decides from a saved counter, shared by wins and losses, whether an interstitial is due. On a
 * win, showAD works out the choice and onDisable acts on it, so showAD has to run first. A reward
 * video watched for the level cancels the interstitial. Review levels ask for a rating instead,
 * until one is recorded.
 */
#include "game/results/ad_schedule.h"

#include <algorithm>
#include <utility>

#include "game/services/interstitial.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"

namespace game {
namespace {

constexpr IntPreference AdsFrequencyCount{"AdsFrequencyCount", 1};
constexpr int kHighestCount = 100;

constexpr int kReviewLevels[] = {7, 15, 25, 36, 57, 80, 100, 120};
// Below this, wins of levels 2 and 4 always show one, 1 and 3 never do, and losses do not count.
constexpr int kFirstCountedLevel = 5;

bool isReviewLevel(int level) { return std::ranges::find(kReviewLevels, level) != std::end(kReviewLevels); }

}  // namespace

REGISTER_COMPONENT(s_CBlevelCompleted);

int advanceAdCounter() {
  const int count = AdsFrequencyCount.get();
  // The count runs from 1 to 100 and starts over: at 100 the caller gets 100 and 1 is saved.
  AdsFrequencyCount.set(count >= kHighestCount ? 1 : count + 1);
  return count;
}

// The level is tested first, so a loss below level 5 leaves the counter where it was.
bool countLossForAd(int level) { return level >= kFirstCountedLevel && countDueForAd(advanceAdCounter()); }

void s_CBlevelCompleted::showAD() {
  // onDisable reads the preference again, so a video counts whether it was marked before this call
  // or after it.
  wonAfterVideo_ = prefs::videogatrescueorboost.get() != 0;
  levelNo = currentLevel();
  socialPopup.clear();
  if (isReviewLevel(levelNo) && prefs::DoneReview.get() == 0) {
    ADFunc("reviewUs");
    // The returned count is dropped, but the win still uses up its turn.
    advanceAdCounter();
    return;  // showAd stays as the last win left it
  }
  const int count = advanceAdCounter();
  showAd = levelNo < kFirstCountedLevel ? levelNo % 2 == 0 : countDueForAd(count);
}

void s_CBlevelCompleted::ADFunc(std::string_view show) {
  if (show == "Video") {
    socialPopup = kVideo;
    showInterstitialIfReady();
    return;
  }
  if (prefs::DoneReview.get() != 0 || std::ranges::find(RateSession, levelNo) != RateSession.end()) return;
  // The level is noted even when offline, so it is not asked about again while it is in the list.
  RateSession.push_back(levelNo);
  if (s_mainCamera::isInternetAvailable()) socialPopup = kReview;
}

bool s_CBlevelCompleted::isInternetAvailable() { return s_mainCamera::isInternetAvailable(); }

void s_CBlevelCompleted::onDisable() {
  // The exchange stands first so that it always runs and the flag cannot carry over to the next
  // win.
  const bool afterVideo = std::exchange(wonAfterVideo_, false) || prefs::videogatrescueorboost.get() != 0;
  if (!afterVideo && showAd && isInternetAvailable()) ADFunc("Video");
  prefs::videogatrescueorboost.set(0);
}

}  // namespace game
