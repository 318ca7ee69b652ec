/*
 * Raises the progress of the active goals and reports finished ones. The countGoal() overloads
 * turn keys into a rule for countGoals(), which walks the shared list in slot order.
 * setGoalProgress() stores a value and, from the limit on, has completeGoal() message the main
 * camera. Nothing here pays a goal.
 */
#include "game/energy_goals/goals.h"

#include <algorithm>

#include "game/shell/app_hub.h"

namespace game {

bool GoalKey::matches(const goals& goal) const {
  return partial ? contains(goal.shortName, text) : goal.shortName == text;
}

void countGoal(GoalKey key, int amount, GoalScope scope) { countGoal({key}, amount, scope); }

void countGoal(std::initializer_list<GoalKey> keys, int amount, GoalScope scope) {
  countGoals(
      [&](const goals& goal) -> std::optional<GoalGain> {
        if (std::ranges::none_of(keys, [&](GoalKey key) { return key.matches(goal); })) return {};
        return GoalGain{.amount = amount};
      },
      scope);
}

void countGoals(const std::function<std::optional<GoalGain>(const goals&)>& gainFor, GoalScope scope) {
  std::vector<goals>& active = s_mainCamera::mlist_notCompletedGoals;
  for (int slot = 0; slot < std::ssize(active); ++slot) {
    goals& goal = active[slot];
    const std::optional<GoalGain> gain = gainFor(goal);
    if (!gain) continue;
    const bool wasOpen = goal.currentValue < goal.limit;
    bool complete = false;
    // Not tested against the limit, so such a gain does not end an UntilOneCompletes walk.
    if (gain->judgedAtLevelEnd) {
      goal.currentValue += gain->amount;
    } else {
      complete = setGoalProgress(slot, goal.currentValue + gain->amount);
    }
    // Under UntilOneCompletes a goal that was already full does not end the walk: 5 of 5 goes to 6
    // and the next match still counts, while 4 of 5 reaching 5 stops it.
    if (scope == GoalScope::First || (scope == GoalScope::UntilOneCompletes && wasOpen && complete)) return;
  }
}

std::optional<int> findGoalSlot(GoalKey key) {
  const std::vector<goals>& active = s_mainCamera::mlist_notCompletedGoals;
  const auto found = std::ranges::find_if(active, [&](const goals& goal) { return key.matches(goal); });
  if (found == active.end()) return {};
  return static_cast<int>(found - active.begin());
}

bool setGoalProgress(int slot, int progress) {
  goals& goal = s_mainCamera::mlist_notCompletedGoals.at(slot);
  // The value is not capped, so it may pass the limit.
  goal.currentValue = progress;
  if (progress < goal.limit) return false;
  completeGoal(slot);
  return true;
}

void completeGoal(int slot) { send(mainCamera(), "goal_Complete", slot); }

}  // namespace game
