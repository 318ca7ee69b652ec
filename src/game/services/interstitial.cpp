/*
 * Keeps one full-screen ad loaded through the platform's ad service and shows it on request.
 * EnableAdMob has to come first, for RequestInterstitial returns at once until it has run. After
 * that the load callbacks drive the cycle: a closed ad leads to a new request 2 seconds later, and
 * a failed load to another try after 60 seconds.
 */
#include "game/services/interstitial.h"

#include "game/services/rewarded_video.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr auto kInterstitial = platform::AdFormat::Interstitial;
constexpr int kMostFailedLoads = 3;
constexpr float kRequestDelay = 2;
constexpr float kRetryDelay = 60;

}  // namespace

REGISTER_COMPONENT(AdMobController_Interstitial);

void AdMobController_Interstitial::onCreate() {
  // A second copy takes its whole object with it, so Instance goes on pointing at the first.
  if (Instance) return destroy(object());
  Instance = this;
}

void AdMobController_Interstitial::EnableAdMob() {
  isRegistered = true;
  requestAfter(kRequestDelay);
}

bool AdMobController_Interstitial::IsAdAvailable() const {
  return AdMobController::isInternetAvailable() && isRegistered &&
         platform::device().ads().isLoaded(kInterstitial);
}

bool AdMobController_Interstitial::ShowInterstitial() {
  if (!platform::device().ads().isLoaded(kInterstitial)) return false;
  platform::device().ads().show(kInterstitial);
  return true;
}

void AdMobController_Interstitial::requestAfter(float delay) {
  // Dropping the pending request by its key leaves at most one timer waiting, however many callers
  // ask.
  stop("RequestInterstitial");
  after(
      delay, [this] { RequestInterstitial(); }, "RequestInterstitial");
}

void AdMobController_Interstitial::RequestInterstitial() {
  // Returning here sets no new timer, so the chain of requests ends. After failures 1 and 2 the
  // retry still loads; after the third, RequestCount is 3 and the retry stops here. A successful
  // load sets the count back to 0.
  if (!AdMobController::isInternetAvailable() || RequestCount >= kMostFailedLoads || !isRegistered) return;
  const Ref self(this);
  platform::device().ads().load(
      kInterstitial,
      {
          .loaded = [self] { self->RequestCount = 0; },
          .failedToLoad = [self](const std::string& why) { self->HandleInterstitialFailedToLoad(why); },
          .closed = [self] { self->requestAfter(kRequestDelay); },
      });
}

void AdMobController_Interstitial::HandleInterstitialFailedToLoad(const std::string& message) {
  logInfo("The interstitial failed to load: " + message);
  ++RequestCount;
  requestAfter(kRetryDelay);
}

bool showInterstitialIfReady() {
  const auto service = AdMobController_Interstitial::Instance;
  return service && service->IsAdAvailable() && service->ShowInterstitial();
}

}  // namespace game
