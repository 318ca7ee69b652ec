// The queue of completed goals. The slots stay as they are until the last banner of a chain has gone.

#include <algorithm>

#include "game/energy_goals/goal_banner.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"

namespace game {
namespace {

constexpr double kFirstBannerTime = 4.3;
constexpr double kFurtherBannerTime = 3.8;
constexpr double kBannerGap = 0.2;

}  // namespace

void s_touch_handler::goal_Complete(int slot) {
  const bool known = slot >= 0 && slot < std::ssize(s_mainCamera::mlist_notCompletedGoals);
  if (!known || std::ranges::count(goalToComplete_, slot) > 0) return;
  goalToComplete_.push_back(slot);
  if (hasStarted_ && goalToComplete_.size() == 1) start(goalAnimation(), "goalAnimation");
}

Routine s_touch_handler::goalAnimation() {
  const ObjectRef banner = goalBanner();
  banner->add<s_goal_prefab>();
  banner->setActive(true);
  while (goalsShown_ < goalToComplete_.size()) {
    const bool first = goalsShown_ == 0;
    if (!first) co_await seconds(kBannerGap);
    s_goal_prefab::goal_completed = goalToComplete_[goalsShown_++];
    send(banner, "updateData");
    // In a level a payment redraws only the level's counters; each hand-over redraws the menus' too.
    if (!first) update_Data();
    co_await seconds(first ? kFirstBannerTime : kFurtherBannerTime);
  }
  fillNewData();
  update_Data();
}

void s_touch_handler::finishGoalQueue() {
  if (!isShowingGoals()) return;
  stop("goalAnimation");
  // A reward in coins can complete one more goal, so the queue may grow meanwhile.
  while (goalsShown_ < goalToComplete_.size()) {
    payGoal(s_mainCamera::mlist_notCompletedGoals.at(goalToComplete_[goalsShown_++]).id);
  }
  fillNewData();
}

void s_touch_handler::fillNewData() {
  goalToComplete_.clear();
  goalsShown_ = 0;
  for (const auto& behaviour : goalBanner()->getAll<s_goal_prefab>()) destroy(behaviour);
  goalBanner()->setActive(false);
  refillGoals();
}

}  // namespace game
