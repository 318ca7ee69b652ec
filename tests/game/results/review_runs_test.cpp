/*
 * Feeds streaks of wins into the counting function and checks which win asks for a review. A small
 * struct carries the counters from win to win, and a static loss counter, set by the second test,
 * decides whether streaks may build up at all.
 */
#include <gtest/gtest.h>

#include "game/results/level_completed.h"
#include "game/results/level_failed.h"

namespace game {
namespace {

struct Runs {
  int starsInaRaw = 0;
  int levelsInARaw = 0;
  int continuousStar = 0;

  // The wins, in order, that asked for a review, counted from 1.
  std::vector<int> winsThatAsk(int fromLevel, int wins, int stars, int step = 1) {
    std::vector<int> asked;
    for (int win = 1; win <= wins; ++win) {
      // The counters are updated through this call, so a second call on the same Runs continues
      // its streak. A step of 0 replays one level.
      if (countWinIntoRuns({starsInaRaw, levelsInARaw, continuousStar}, fromLevel + (win - 1) * step, stars))
        asked.push_back(win);
    }
    return asked;
  }
};

class ReviewRuns : public testing::Test {
 protected:
  // The counter is static and would otherwise break the streaks of later tests.
  void TearDown() override { s_level_failed::resetConditions = 0; }
};

TEST_F(ReviewRuns, FiveThreeStarWinsOrFifteenLaterWinsAskOncePerPanel) {
  Runs stars;
  EXPECT_EQ(stars.winsThatAsk(16, 12, 3), (std::vector<int>{5}));
  Runs belowTheRun;
  EXPECT_EQ(belowTheRun.winsThatAsk(11, 5, 3), std::vector<int>{});
  Runs wins;
  EXPECT_EQ(wins.winsThatAsk(30, 20, 2), (std::vector<int>{15}));
  Runs replays;  // counted, but they ask only above level 33
  EXPECT_EQ(replays.winsThatAsk(25, 20, 2, 0), std::vector<int>{});
  // The 20 replays already passed fifteen, so the first win above 33 asks at once.
  EXPECT_EQ(replays.winsThatAsk(34, 1, 2), (std::vector<int>{1}));
}

TEST_F(ReviewRuns, ALossInThisRunOfTheAppBreaksThemAtEveryWin) {
  s_level_failed::resetConditions = 1;
  Runs stars;
  EXPECT_EQ(stars.winsThatAsk(16, 10, 3), std::vector<int>{});
  Runs wins;
  EXPECT_EQ(wins.winsThatAsk(30, 20, 2), std::vector<int>{});
  // Each win restarts the count at 1 instead of reaching 20.
  EXPECT_EQ(wins.levelsInARaw, 1);

  // A win run that had already asked stays asked.
  Runs asked{.levelsInARaw = 100};
  EXPECT_EQ(asked.winsThatAsk(40, 3, 2), std::vector<int>{});
  EXPECT_EQ(asked.levelsInARaw, 100);
}

}  // namespace
}  // namespace game
