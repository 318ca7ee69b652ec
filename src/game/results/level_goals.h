#pragma once

#include <vector>

// The goals that only a won level can judge. They are checked once for each win, in slot order; a goal that
// completes here usually ends the walk, so that one win completes at most one of them.
namespace game {

// What the win was like.
struct WinForGoals {
  int level = 0;
  int stars = 0;
  int storedStars = 0;  // before this win; 0 on a first clear
  bool beatStoredBest = false;
  int score = 0;
  int labOneStars = 0;
  int labOneScore = 0;
  int zombiesAllowed = 0;
  int zombiesLeft = 0;
  int targets = 0;
  std::vector<int>* zombieTypes = nullptr;  // of the first kills; empty when none was recorded
};

void checkLevelEndGoals(const WinForGoals& win);

// A loss, or a retry of a won level, breaks a run of three-star first clears: an unfinished "3stars" goal
// starts again.
void resetThreeStarRun();

}  // namespace game
