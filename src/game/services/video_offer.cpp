/*
 * Offers a screen's rewarded video and supplies the toasts for when there is none.
 * VideoOffer::show either puts up a toast and fails at once, or subscribes a handler to each
 * result event of AdMobController and then starts the video. The first result removes both
 * subscriptions, so a later video cannot reach old handlers.
 */
#include "game/services/video_offer.h"

#include "game/services/rewarded_video.h"

namespace game {
namespace {

// A toast: it drops into view when it is activated, and later takes itself away.
class videoNotAvaiable : public Behaviour {
 public:
  void load(const Fields& fields) override {
    fields.read("stay", stay_);
    fields.read("leave", leave_);
  }

  void onCreate() override { restingY_ = owner().localPosition().y; }

  void onEnable() override {
    constexpr float kShownY = 2.5f;
    moveTo(object(), {.y = kShownY}, {.time = 0.5f, .local = true});
    // The delay runs from activation, so stay_ includes the half second of the drop.
    moveTo(object(), {.y = restingY_}, {.time = leave_, .delay = stay_, .local = true, .onComplete = [this] {
                                          owner().setActive(false);
                                        }});
  }

  // A change of screen may switch it off half way.
  void onDisable() override {
    stopTweens(object());
    // The next showing must start from the resting height, not from where the tween was cut off.
    owner().setLocalY(restingY_);
  }

 private:
  float stay_ = 0;
  float leave_ = 0;
  float restingY_ = 0;
};

REGISTER_COMPONENT(videoNotAvaiable);

}  // namespace

bool VideoOffer::available() {
  return AdMobController::Instance && AdMobController::Instance->IsAdAvailable();
}

void VideoOffer::show(std::function<void()> completed, std::function<void()> failed) {
  if (!available()) {
    AdMobController::isInternetAvailable() ? showNoVideoToast() : showNoInternetToast();
    return failed();
  }
  listenOnce(AdMobController::OnAdVideoCompleted, std::move(completed));
  listenOnce(AdMobController::OnAdVideoFailed, std::move(failed));
  AdMobController::Instance->ShowRewardedVideo();
}

void VideoOffer::listenOnce(Event<>& result, std::function<void()> handler) {
  result.subscribe(screen_, [screen = screen_, handler = std::move(handler)] {
    // Both go before the handler runs, since removal is by screen and would also take the
    // subscriptions of a video that the handler starts.
    AdMobController::OnAdVideoCompleted.unsubscribe(screen);
    AdMobController::OnAdVideoFailed.unsubscribe(screen);
    if (screen->live()) handler();
  });
}

void showNoInternetToast() { sceneObject("menu/NoInternetAvailable")->setActiveWithDescendants(true); }

void showNoVideoToast() { sceneObject("menu/NovideoAvailable")->setActiveWithDescendants(true); }

void showNoOffersToast() { sceneObject("menu/NoOffersAvailable")->setActiveWithDescendants(true); }

}  // namespace game
