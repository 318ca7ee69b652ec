#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kActiveGoals = 4;  // at most

// An active goal: a row of goalInfo, and how far the player has come.
struct goals {
  int id = 0;
  std::string name;
  std::string shortName;  // its key, which says what counts for it
  int rewardUnit = 0;     // a Currency
  int rewardQty = 0;
  int status = 0;  // 1 once paid
  std::string dateCompleted;
  int priority = 0;
  int limit = 0;
  int currentValue = 0;
  std::string goal_title;
  std::string goal_achId;
};

// Picks goals by their key: the whole of it, or with keyContaining() a part.
struct GoalKey {
  constexpr GoalKey(const char* whole) : text(whole) {}
  constexpr GoalKey(std::string_view someText, bool isPart) : text(someText), partial(isPart) {}

  bool matches(const goals& goal) const;

  std::string_view text;
  bool partial = false;
};

constexpr GoalKey keyContaining(std::string_view part) { return {part, true}; }

// Which of the matching active goals an event counts for, in slot order.
enum class GoalScope { First, Every, UntilOneCompletes };

// Raises the progress of matching goals, and reports each that is at or past its limit to the goal queue,
// which ignores a repeated report.
void countGoal(GoalKey key, int amount = 1, GoalScope scope = GoalScope::First);
void countGoal(std::initializer_list<GoalKey> keys, int amount, GoalScope scope);

// What an event adds to one active goal. A goal that the level's result judges is raised and not yet tested.
struct GoalGain {
  int amount = 1;
  bool judgedAtLevelEnd = false;
};
// The walk that countGoal() makes, for rules that are more than a key: `gainFor` is asked about each active
// goal in slot order, and gives nothing for a goal that the event does not count for.
void countGoals(const std::function<std::optional<GoalGain>(const goals&)>& gainFor, GoalScope scope);

// For rules that do more than add. A slot is a place in s_mainCamera::mlist_notCompletedGoals.
std::optional<int> findGoalSlot(GoalKey key);
// Returns whether the goal is complete by it.
bool setGoalProgress(int slot, int progress);
void completeGoal(int slot);

// Marks an open goal as completed, backs that up and pays its reward. Returns whether it was open.
bool payGoal(int id);
// Makes the first four open goals the active ones. Those that were active already keep their progress.
void refillGoals();
// Stores the progress by the slots that the next launch will find, which differ from the present ones while a
// paid goal still holds its slot.
void storeGoalProgress();

}  // namespace game
