#pragma once

#include <functional>

#include "game/common.h"

namespace game {

// A screen's offer of a reward for a video. Keep one as a member:
//
//   video_.show([this] { payReward(); }, [this] { allow_click = true; });
class VideoOffer {
 public:
  explicit VideoOffer(Behaviour* screen) : screen_(screen) {}

  // The device is online and a video is loaded.
  static bool available();

  // Calls exactly one of the two: `completed` when this very video has been watched to its end, else
  // `failed`. With no video to show, a toast says why and `failed` is called at once. A screen that has
  // closed meanwhile hears nothing.
  void show(std::function<void()> completed, std::function<void()> failed);

 private:
  void listenOnce(Event<>& result, std::function<void()> handler);

  Behaviour* screen_;
};

// The toasts under "menu". One that is showing already just goes on.
void showNoInternetToast();
void showNoVideoToast();
void showNoOffersToast();

}  // namespace game
