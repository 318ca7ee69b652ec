/*
 * Drives the goal counters and the queue of completed goals against a goalInfo table of a few
 * rows. Four goals are active at a time, in slots 0 to 3, and a fifth row waits for a free slot.
 * The tests count events or complete a slot directly, then let time pass while the banners run one
 * after another and the rewards are paid. The results are read from the shared s_mainCamera list
 * and balances, the prefs and the database.
 */
#include "game/energy_goals/goal_banner.h"
#include "game/play/cannon_powers.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Five open goals, each with a limit of 10.
class GoalQueue : public GameTest {
 protected:
  // The rows must be in place before a test launches, since the active list is filled from them.
  // In the tests below, units 1, 2 and 3 pay coins, gems and energy.
  GoalQueue() {
    sql("DELETE FROM goalInfo");
    sql("INSERT INTO goalInfo (id, priority, shortName, goalLimit, rewardUnit, rewardQty, name, goalTitle) "
        "VALUES "
        "(1, 1, 'kill_a', 10, 1, 100, '', ''), (2, 2, 'kill_b', 10, 2, 5, '', ''), "
        "(3, 3, 'energy', 10, 3, 3, '', ''), (4, 4, 'other', 10, 9, 1, '', ''), (5, 5, 'last', 10, 2, 1, '', "
        "'')");
  }

  static std::vector<int> ofActiveGoals(int goals::*field) {
    std::vector<int> values;
    for (const goals& goal : s_mainCamera::mlist_notCompletedGoals) values.push_back(goal.*field);
    return values;
  }

  static void completeById(int id) {
    goalBanner()->setActive(true);
    goalBanner()->add<s_notintroducedGoal>();
    send(goalBanner(), "updateGoalData", id);
  }
};

TEST_F(GoalQueue, TheScopeDecidesWhichMatchingGoalsCount) {
  launchToMap();
  // No short name is exactly "kill", so this counts nothing. The default scope then adds 2 to the
  // first match, and Every adds 3 to both: 5 and 3.
  countGoal("kill");
  countGoal(keyContaining("kill"), 2);
  countGoal(keyContaining("kill"), 3, GoalScope::Every);
  EXPECT_THAT(ofActiveGoals(&goals::currentValue), ElementsAre(5, 3, 0, 0));

  // kill_a goes from 5 to 11, past its limit of 10, so the walk ends before kill_b.
  countGoal({"kill_a", "kill_b"}, 6, GoalScope::UntilOneCompletes);
  EXPECT_THAT(ofActiveGoals(&goals::currentValue), ElementsAre(11, 3, 0, 0));
  countGoal({"kill_a", "kill_b"}, 1, GoalScope::UntilOneCompletes);
  EXPECT_EQ(s_mainCamera::mlist_notCompletedGoals[1].currentValue, 4)
      << "a waiting goal must not stop the walk";
}

// Power uses are counted in one walk in slot order: an exact-power goal takes a power as new for itself, so
// that an any-power goal before it counts the power and one after it does not. The exact one waits for the
// level's end.
TEST_F(GoalQueue, PowerUsesAreCountedInOneWalkInSlotOrder) {
  sql("DELETE FROM goalInfo");
  sql("INSERT INTO goalInfo (id, priority, shortName, goalLimit, rewardUnit, rewardQty, name, goalTitle) "
      "VALUES (1, 1, 'GP_Any_Power_2', 10, 1, 1, '', ''), (2, 2, 'GP_LC_Exact_Power_2', 1, 1, 1, '', ''), "
      "(3, 3, 'GP_Any_Power_2', 10, 1, 1, '', ''), (4, 4, 'GP_TRJ_5', 10, 1, 1, '', '')");
  launchToMap();
  const auto powers = createObject("cannon")->add<CannonPowers>();
  powers->powerGoalCheck("GP_TRJ_5");
  powers->powerGoalCheck("GP_TRJ_5");
  EXPECT_THAT(ofActiveGoals(&goals::currentValue), ElementsAre(1, 1, 0, 2));
  run("wait 4.5 \n expect no object goal_achieved");
}

TEST_F(GoalQueue, AGoalReportedAgainAndAgainIsPaidOnce) {
  launchToMap();
  countGoal("other", 7);
  countGoal("kill_a", 10);
  countGoal("kill_a");
  // Slots run from 0 to 3, so 4 and -1 name no goal and must change nothing.
  completeGoal(4);
  completeGoal(-1);
  run("wait 4.2 \n expect object goal_achieved");
  completeGoal(0);
  run("wait 0.2 \n expect no object goal_achieved \n expect text \"100\"");

  // Goal 4 moves up from the fourth slot to the third when goal 1 leaves, and its progress of 7
  // must move with it.
  run("expect pref TotalCoins 100 \n expect pref coinsEarned 100 \n expect pref goalPrefs_3 7");
  EXPECT_THAT(ofActiveGoals(&goals::id), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(ofActiveGoals(&goals::currentValue), ElementsAre(0, 0, 7, 0));
  EXPECT_EQ(database().queryValue("SELECT dateCompleted FROM goalInfo WHERE id = 1").asText(), "05032027");
}

TEST_F(GoalQueue, GoalsAreShownInOrderOfArrivalAndRefilledTogether) {
  launchToMap();
  s_mainCamera::energy = 9;
  completeGoal(3);
  completeGoal(1);
  run("wait 4.4 \n expect pref TotalGems 0 \n wait 0.2 \n expect pref TotalGems 5 \n wait 3.5");
  // Slot 2 still means goal 3 here: finished goals keep their slots until the last banner ends, so
  // indexes stay valid during a chain.
  completeGoal(2);
  wait(4.1);
  EXPECT_THAT(ofActiveGoals(&goals::id), ElementsAre(1, 2, 3, 4));
  wait(0.2);
  EXPECT_THAT(ofActiveGoals(&goals::id), ElementsAre(1, 5));
  // The reward of 3 on top of 9 stops at the full 10.
  EXPECT_EQ(s_mainCamera::energy, 10);
  EXPECT_EQ(s_mainCamera::Coins, 0);
}

TEST_F(GoalQueue, ACoinRewardCanCompleteACollectingGoal) {
  sql("UPDATE goalInfo SET shortName = 'coinsCollect5000' WHERE id = 2");
  launchToMap();
  // The 100 coins paid for goal 1 count for goal 2, whose limit is still 10, so its 5 gems follow.
  completeGoal(0);
  wait(9);
  EXPECT_EQ(s_mainCamera::Gems, 5);
  EXPECT_THAT(ofActiveGoals(&goals::id), ElementsAre(3, 4, 5));
}

TEST_F(GoalQueue, CompletionByIdPaysOnceAndLeavesARunningChainAlone) {
  launchToMap();
  for (const int id : {1, 1, 77}) {
    completeById(id);
    EXPECT_FALSE(goalBanner()->active());
    wait(0.1);
  }
  EXPECT_EQ(s_mainCamera::Coins, 100);
  EXPECT_THAT(ofActiveGoals(&goals::id), ElementsAre(2, 3, 4, 5));

  // Slots 1 and 0 now hold goals 3 and 2, and goal 2 is then also completed by id while it is
  // queued.
  completeGoal(1);
  completeGoal(0);
  completeById(2);
  EXPECT_TRUE(goalBanner()->active());
  wait(9);
  EXPECT_EQ(s_mainCamera::Gems, 5);
  EXPECT_THAT(ofActiveGoals(&goals::id), ElementsAre(4, 5));
}

}  // namespace
}  // namespace game
