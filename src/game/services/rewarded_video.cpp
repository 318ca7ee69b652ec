/*
 * Turns the ad platform's callbacks into one event per shown video and fetches the next video
 * afterwards. Loading needs a connection and a finished initialisation, which itself ends by
 * asking for the first load. ShowRewardedVideo marks a result as owed; the reward and close
 * callbacks only set flags, and SuccessfullyAdDisplay raises the event once the video has closed
 * and the game is running again. Failed loads are retried on a timer up to a limit, which a good
 * load, a delivered result or a reconnection resets.
 */
#include "game/services/rewarded_video.h"

#include <utility>

#include "game/services/interstitial.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr auto kVideo = platform::AdFormat::Video;
constexpr int kMostFailedLoads = 5;
constexpr float kRetryDelay = 60;
constexpr float kReconnectDelay = 3;

platform::Ads& ads() { return platform::device().ads(); }

}  // namespace

REGISTER_COMPONENT(AdMobController);

void AdMobController::onCreate() {
  if (!Instance) Instance = this;
}

void AdMobController::onDisable() {
  // A second controller never became Instance, so its going must not cut off the callbacks of the
  // first.
  if (Instance.pointer() == this) ads().stopListening(kVideo);
}

bool AdMobController::isInternetAvailable() { return platform::device().network().reachable(); }

bool AdMobController::IsAdAvailable() const {
  return isInternetAvailable() && isAdsInitialize && ads().isLoaded(kVideo);
}

bool AdMobController::ShowRewardedVideo() {
  if (!ads().isLoaded(kVideo)) return false;
  isAdClicked = true;
  ads().show(kVideo);
  return true;
}

void AdMobController::InitializeAds() {
  if (!isInternetAvailable() || isAdsInitialize) return;
  ads().initialize([self = Ref(this)] {
    if (self) self->HandleInitCompleteAction();
  });
}

void AdMobController::HandleInitCompleteAction() {
  isAdsInitialize = true;
  LoadRewardedAds();
  if (const auto interstitials = AdMobController_Interstitial::Instance) interstitials->EnableAdMob();
}

void AdMobController::LoadRewardedAds() {
  if (!isInternetAvailable() || VideoRequestCount >= kMostFailedLoads) return;
  // Initialisation leads back here through HandleInitCompleteAction, so this request is not lost.
  if (!isAdsInitialize) return InitializeAds();
  RequestVideo();
}

void AdMobController::RequestVideo() {
  const Ref self(this);
  ads().load(kVideo,
             {
                 .loaded = [self] { self->VideoRequestCount = 0; },
                 .failedToLoad = [self](const std::string& why) { self->HandlerOnAdFailedToLoad(why); },
                 .failedToShow =
                     [self](const std::string& why) {
                       logInfo("The video failed to show: " + why);
                       // Counts as a close without a reward, so the waiting screen still gets its
                       // OnAdVideoFailed.
                       self->HandleRewardedAdClosed();
                     },
                 .rewarded = [self] { self->HandleUserEarnedReward(); },
                 .closed = [self] { self->HandleRewardedAdClosed(); },
             });
}

void AdMobController::HandlerOnAdFailedToLoad(const std::string& message) {
  logInfo("The video failed to load: " + message);
  ++VideoRequestCount;
  // The fifth failure in a row still sets this timer, but LoadRewardedAds then finds the limit
  // reached and stops.
  after(kRetryDelay, [this] { LoadRewardedAds(); });
}

void AdMobController::HandleUserEarnedReward() { isWatchSuccessfully = isAdClicked; }

void AdMobController::HandleRewardedAdClosed() {
  hasClosed_ = isAdClicked;
  deliverWhenDue();
}

void AdMobController::CallFromPause(bool paused) {
  mIsPaused = paused;
  deliverWhenDue();
  // No tick passes during a pause, so this cannot be left to the routine.
  if (paused && !isInternetAvailable()) isInternetFlag = true;
  // A quick second resume restarts the wait, so two checks never run side by side.
  stop("InternetConnectionCheck");
  if (!paused) start(InternetConnectionCheck(), "InternetConnectionCheck");
}

Routine AdMobController::InternetConnectionCheck() {
  co_await seconds(kReconnectDelay);
  if (!isInternetFlag || !isInternetAvailable()) co_return;
  isInternetFlag = false;
  VideoRequestCount = 0;
  LoadRewardedAds();
}

// The close and the resume may come in either order.
void AdMobController::deliverWhenDue() {
  // Taking the flag here lets only one of the two callers deliver.
  if (!mIsPaused && std::exchange(hasClosed_, false)) after(0, [this] { SuccessfullyAdDisplay(); });
}

void AdMobController::SuccessfullyAdDisplay() {
  // Both flags are cleared before the event, so a handler that shows another video at once keeps
  // its own marks.
  isAdClicked = false;
  (std::exchange(isWatchSuccessfully, false) ? OnAdVideoCompleted : OnAdVideoFailed).raise();
  VideoRequestCount = 0;
  LoadRewardedAds();
}

}  // namespace game
