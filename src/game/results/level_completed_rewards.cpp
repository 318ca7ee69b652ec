// What a won level pays: coins on a first clear, an energy point above the free levels, and a video that
// pays the coins once more.

#include "game/results/level_completed.h"
#include "game/results/level_rewards.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr IntPreference NextLevelVideo{"NextLevelVideo", 1};  // the lowest level whose panel may offer it
constexpr float kVideoPatience = 5;                           // seconds before the buttons work again
constexpr float kCoinStep = 0.01f;

}  // namespace

void s_level_completed::giveEnergyPoint(int level) {
  if (level > kLastFreeLevel) giveBackEnergyPoint();
  prefs::TotalEnergy.set(s_mainCamera::energy);
}

void s_level_completed::payReward(int /*level*/) {
  coins = total_star == 0 ? firstClearCoins(star_val) : 0;
  gems = 0;
  prefs::gemsEarned.add(gems);
  prefs::coinsEarned.add(coins);
  if (coins == 0) child("btn_watchVideo")->setActive(false);
  earn(Currency::Coins, coins);  // also counts for the goals, with 0 on a replay
  changeBalance(Currency::Gems, gems);
}

void s_level_completed::offerVideo(int level) {
  if (level < NextLevelVideo.get()) return;
  if (VideoOffer::available()) child("btn_watchVideo")->setActive(true);
  NextLevelVideo.set(level + 1);
}

void s_level_completed::watchVideo() {
  after(
      kVideoPatience, [this] { allow_click = true; }, "video_timer");
  video_.show([this] { VideoEndEvent(); },
              [this] {
                stop("video_timer");
                allow_click = true;
              });
}

void s_level_completed::VideoEndEvent() {
  stop("video_timer");
  isVieoEndCalled = true;
  allow_click = true;
  start(StartCoinAnimation(coins, coins * 2));
  changeBalance(Currency::Coins, coins);
  child("btn_watchVideo")->setActive(false);
}

Routine s_level_completed::StartCoinAnimation(int from, int to) {
  const ObjectRef coinImage = child("reward_image/coin_image");
  if (const ObjectRef burst = instantiate("coin_collect", coinImage)) burst->setLocalPosition({0, 0, -2});
  const ObjectRef label = coinImage->child("coin_text");
  const auto counting = label->audio();
  if (counting) {
    counting->loop = true;
    counting->volume = 1;
    counting->play();
  }
  for (int value = from; value < to;) {
    co_await seconds(kCoinStep);
    setAmount(label, ++value);
  }
  setAmount(label, to);
  if (counting) counting->stop();
}

}  // namespace game
