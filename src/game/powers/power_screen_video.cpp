// The video beside Play: watched to its end, it adds one boost drawn by weight, and starts the level.

#include <algorithm>
#include <vector>

#include "game/powers/power_screen.h"
#include "game/powers/power_screen_parts.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"

namespace game {
namespace {

constexpr int kFirstLevelWithVideo = 9;
constexpr int kLastLevelBesideTrajectory = 14;  // where trajectory is all the video could add
constexpr int kLastLevelBesideMagnet = 32;      // from here on, ghost zombie and tap to remove are in the bag

// Copies of each power in the bag, by unlock number.
struct Draw {
  int unlockNumber;
  int copies;
};
constexpr Draw kDraws[] = {{1, 3}, {2, 4}, {4, 6}, {5, 7}};

}  // namespace

void s_levelPower::offerVideo() {
  const bool offered =
      std::ranges::find(s_mainCamera::Weapon_LNO, current_level) == s_mainCamera::Weapon_LNO.end() &&
      current_level >= kFirstLevelWithVideo && VideoOffer::available();
  if (!offered) return;
  const ObjectRef video = main_container->child("btn_watchVideo");
  video->setActive(true);
  video->setLocalPosition(kVideoButton);
  video->child("btn-disable")->setActive(false);
}

// Marks the video as useless where it could only add what is chosen already. It still plays if tapped.
void s_levelPower::videoButtonDisable() {
  const ObjectRef mark = main_container->child("btn_watchVideo/btn-disable");
  if (current_level <= kLastLevelBesideTrajectory) {
    mark->setActive(trajectoryPower);
  } else if (current_level <= kLastLevelBesideMagnet) {
    mark->setActive(trajectoryPower && magnetPower);
  }
}

void s_levelPower::OnWatchVideoClick() {
  main_container->child("btn_play")->setLocalPosition(kPlayAlone);
  main_container->child("btn_watchVideo")->setActive(false);
  video_.show([this] { VideoEndEvent(); }, [this] { HandleOnAdVideoFailed(); });
}

// The level starts at once, so nothing on the screen may act again meanwhile.
void s_levelPower::VideoEndEvent() {
  WatchPowerIdReturn();
  prefs::videogatrescueorboost.set(1);
  play_clicked = true;
  start(startGamePlay(true), "startGamePlay");
  allow_click = true;
}

void s_levelPower::HandleOnAdVideoFailed() { allow_click = true; }

void s_levelPower::WatchPowerIdReturn() {
  std::vector<int> bag;
  for (const auto& [unlockNumber, copies] : kDraws) {
    if (prefs::power_unlocked[unlockNumber].get() != power_unlock::kUnlocked) continue;
    if (unlockNumber == powerInfo(power_id::kTrajectory).unlockNumber && trajectoryPower) continue;
    if (unlockNumber == powerInfo(power_id::kMagnet).unlockNumber && magnetPower) continue;
    bag.insert(bag.end(), copies, unlockNumber);
  }
  if (bag.empty()) return;
  const int won = bag[randomInt(0, static_cast<int>(bag.size()) - 1)];
  prefs::videottrtpower.set(0);
  prefs::videoghostpower.set(0);
  prefs::getvideopower.set(won);
  switch (won) {
    case 1:
      trajectoryPower = true;
      wonByVideo = power_id::kTrajectory;
      break;
    case 2:
      magnetPower = true;
      wonByVideo = power_id::kMagnet;
      break;
    case 4: prefs::videoghostpower.set(1); break;
    case 5: prefs::videottrtpower.set(1); break;
    default: break;
  }
}

}  // namespace game
