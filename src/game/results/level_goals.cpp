/*
 * Measures a won level against the goals still open. checkLevelEndGoals walks the shared list in
 * slot order and hands each goal to judge, which picks a rule by the goal's short name and says
 * whether the walk goes on. Simple counters go through advance or reach, where a true result from
 * setGoalProgress ends the walk. Two goals count distinct levels instead, and keep them as text
 * lists in the preferences. resetThreeStarRun works on the same goal list, outside the walk.
 */
#include "game/results/level_goals.h"

#include <algorithm>
#include <string>

#include "game/energy_goals/goals.h"
#include "game/shell/app_hub.h"
#include "game/shell/preference.h"

namespace game {
namespace {

// Levels won in a certain way, as "0,7,9": the first entry is a seed and counts for nothing.
constexpr TextPreference LC12Zombies_10{"LC12Zombies_10", "0"};
constexpr TextPreference LC_Z_W_3{"LC_Z=W_3", "0"};

enum class Walk { GoOn, End };

// An entry that is not a number is dropped, and a list without its seed gets it back.
std::vector<int> readLevelList(const TextPreference& key) {
  const std::string text = key.get();
  std::vector<int> levels;
  for (const std::string_view entry : split(text, ",")) {
    if (const std::optional<int> level = parseInt(entry)) levels.push_back(*level);
  }
  // The seed has to stand in front because addToLevelList subtracts one for it: "7,x,9" is read as
  // 0, 7, 9.
  if (levels.empty() || levels.front() != 0) levels.insert(levels.begin(), 0);
  return levels;
}

// A level counts once, since one already listed returns before anything is written. With "0,7"
// stored, winning level 9 saves "0,7,9" and sets the progress to 2.
void addToLevelList(const TextPreference& key, int slot, int level) {
  std::vector<int> levels = readLevelList(key);
  if (std::ranges::find(levels, level) != levels.end()) return;
  levels.push_back(level);
  std::string text;
  for (const int each : levels) text += (text.empty() ? "" : ",") + std::to_string(each);
  key.set(text);
  setGoalProgress(slot, static_cast<int>(levels.size()) - 1);
}

// Compares each entry with those after it: 2, 5, 2 repeats, while a list of one or none does not.
bool hasRepeatedType(const std::vector<int>& types) {
  for (size_t first = 0; first < types.size(); ++first) {
    if (std::find(types.begin() + static_cast<std::ptrdiff_t>(first) + 1, types.end(), types[first]) !=
        types.end()) {
      return true;
    }
  }
  return false;
}

// Adds to the goal's progress, and ends the walk once it is complete.
Walk advance(int slot, int amount) {
  const goals& goal = s_mainCamera::mlist_notCompletedGoals[slot];
  // setGoalProgress takes the new total, not the increase.
  return setGoalProgress(slot, goal.currentValue + amount) ? Walk::End : Walk::GoOn;
}

Walk reach(int slot, int progress) { return setGoalProgress(slot, progress) ? Walk::End : Walk::GoOn; }

Walk judge(int slot, const WinForGoals& win) {
  goals& goal = s_mainCamera::mlist_notCompletedGoals[slot];
  const std::string& key = goal.shortName;
  const bool open = goal.currentValue < goal.limit && goal.status == 0;

  // Only a first clear counts here. One with fewer than three stars sets the run back to zero,
  // while a replay neither adds to it nor breaks it.
  if (key == "3stars" && open && win.storedStars == 0) {
    if (win.stars == 3) return advance(slot, 1);
    goal.currentValue = 0;
    return Walk::GoOn;
  }
  if (key == "breakHiScore" && open) return win.beatStoredBest ? advance(slot, 1) : Walk::GoOn;
  if (key == "hiScore55" && goal.status == 0) {
    // Passing the limit itself completes the goal in one win, whatever its progress was.
    return win.level == 55 && win.score >= 5555 ? reach(slot, goal.limit) : Walk::GoOn;
  }
  if (key == "hiScore99" && goal.status == 0) {
    return win.level == 99 && win.score >= 9999 ? reach(slot, goal.limit) : Walk::GoOn;
  }
  if (key == "episodStar1" && open) return reach(slot, win.labOneStars);
  if (key == "episodScore1" && open) return reach(slot, win.labOneScore);
  if (key == "GP_LC_Exact_Power_2") {
    // The count must be exactly 2 when the level ends; any other value starts again from zero.
    if (goal.currentValue == 2) {
      completeGoal(slot);
    } else {
      goal.currentValue = 0;
    }
    return Walk::GoOn;
  }
  // Matches any name that contains this text, and ends the walk whether or not the goal is
  // complete.
  if (contains(key, "GP_SaveZ")) {
    advance(slot, win.zombiesLeft);
    return Walk::End;
  }
  if (key == "GP_LC_DifZ") {
    // No kill recorded says nothing about the zombies used.
    if (win.zombieTypes && !win.zombieTypes->empty() && !hasRepeatedType(*win.zombieTypes)) {
      completeGoal(slot);
      // Empties the caller's own list, which the pointer leads to.
      win.zombieTypes->clear();
    }
    return Walk::GoOn;
  }
  if (key == "GP_LC12Z_10" && win.zombiesLeft == 0) addToLevelList(LC12Zombies_10, slot, win.level);
  // Allowed less left is the number used: with 10 allowed, 4 left and 6 targets, the level is
  // added.
  if (key == "GP_LC_Z=W_3" && win.zombiesAllowed - win.zombiesLeft == win.targets) {
    addToLevelList(LC_Z_W_3, slot, win.level);
  }
  return Walk::GoOn;
}

}  // namespace

void resetThreeStarRun() {
  for (goals& goal : s_mainCamera::mlist_notCompletedGoals) {
    if (goal.shortName == "3stars" && goal.currentValue < goal.limit && goal.status == 0)
      goal.currentValue = 0;
  }
}

void checkLevelEndGoals(const WinForGoals& win) {
  // The size is read anew at each step, so the index stays within the list even if it shrinks
  // during the walk.
  for (int slot = 0; slot < std::ssize(s_mainCamera::mlist_notCompletedGoals); ++slot) {
    if (judge(slot, win) == Walk::End) return;
  }
}

}  // namespace game
