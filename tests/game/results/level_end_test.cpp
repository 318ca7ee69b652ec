/*
 * Calls the routines that run when a level ends, mostly directly and without playing a level: goal
 * counting, merging and storing of results, unlocking, stars, the score count and the advert
 * rhythm. The launch to the map in SetUp provides the database and the shared state they work on.
 * Goals are seeded through activeGoals into the app's static list, which checkLevelEndGoals
 * changes in place, and progress reads them back in the same order. Expected values therefore
 * depend on the order in which goals are listed.
 */
#include "game/menus/seasonal_prompt.h"
#include "game/play/level_controller.h"
#include "game/results/ad_schedule.h"
#include "game/results/level_goals.h"
#include "game/results/level_save.h"
#include "game/results/result_show.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"
#include "game/ui/labels.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Hosts the routines under test.
class Host : public Behaviour {};
REGISTER_COMPONENT(Host);

class LevelEnd : public GameTest {
 protected:
  void SetUp() override { launchToMap(); }

  // Replaces the whole list, so goals the launch put there do not mix with the seeded ones.
  static void activeGoals(std::vector<goals> list) {
    s_mainCamera::mlist_notCompletedGoals = std::move(list);
  }
  static std::vector<int> progress() {
    std::vector<int> values;
    for (const goals& goal : s_mainCamera::mlist_notCompletedGoals) values.push_back(goal.currentValue);
    return values;
  }
  static goals goal(const char* key, int value, int limit) {
    goals made;
    made.shortName = key;
    made.currentValue = value;
    made.limit = limit;
    return made;
  }
};

// Nothing wins the last level in the seasonal lab, yet its panel has words of its own for it.
TEST_F(LevelEnd, TheLastLevelsPanelSpeaksOfTheSeasonalLabThere) {
  prefs::episod_status[kSeasonalLab].set(1);
  SocialHandler::specialMode = SocialHandler::kSeasonalMode;
  LevelEditor::EditLevel_ID = "260";
  const ObjectRef panel = instantiate("prefab/allLevelComplete");
  wait(2.5);
  // Static state that would outlast this test. The panel has its texts by now, so the checks below
  // do not need the mode.
  SocialHandler::specialMode.clear();
  EXPECT_EQ(panel->child("title_text")->text()->value(), "Congratulations, Halloween Mode Completed!");
  EXPECT_EQ(panel->child("text_back/text_3")->text()->value(), "Please Share And Review Game!");
  EXPECT_FALSE(panel->child("btn_FB_All_Brag")->active());
}

TEST_F(LevelEnd, GoalsThatCompleteEndTheWalk) {
  struct Case {
    WinForGoals win;
    std::vector<int> expected;
  };
  // The three-star goal goes from 4 to its limit of 5 and so completes, which ends the walk: the
  // weapons goal behind it stays at 10. Where nothing completes, that goal gains the 4 zombies
  // left and reaches 14.
  const WinForGoals firstClear{.level = 12, .stars = 3, .zombiesAllowed = 12, .zombiesLeft = 4, .targets = 3};
  WinForGoals twoStars = firstClear;
  // Two stars on a first clear break the run, which falls from 4 to 0.
  twoStars.stars = 2;
  WinForGoals replay = firstClear;
  // With three stars already stored this is a replay, which neither adds to the run nor breaks it.
  replay.storedStars = 3;
  WinForGoals beatBest = replay;
  beatBest.beatStoredBest = true;
  for (const Case& row : {Case{firstClear, {5, 0, 10}}, Case{twoStars, {0, 0, 14}}, Case{replay, {4, 0, 14}},
                          Case{beatBest, {4, 1, 14}}}) {
    activeGoals({goal("3stars", 4, 5), goal("breakHiScore", 0, 3), goal("GP_SaveZ_Weapons_75", 10, 50)});
    checkLevelEndGoals(row.win);
    EXPECT_EQ(progress(), row.expected);
  }
}

TEST_F(LevelEnd, ZombieTypesAndLevelListsCountOnlyWhatWasRecorded) {
  std::vector<int> types;
  WinForGoals win{.level = 12, .zombiesAllowed = 12, .zombiesLeft = 0, .targets = 3, .zombieTypes = &types};
  // The unreadable x is dropped and the leading 0 is kept but not counted. Adding level 12 gives
  // 7, 9 and 12, hence a value of 3.
  TextPreference{"LC12Zombies_10", "0"}.set("0,7,x,9");
  activeGoals({goal("GP_LC_DifZ", 0, 1), goal("GP_LC12Z_10", 0, 10)});
  checkLevelEndGoals(win);  // no kill recorded: the goal is not judged
  checkLevelEndGoals(win);  // the same level twice counts once
  EXPECT_EQ(progress(), (std::vector<int>{0, 3}));
  EXPECT_EQ(TextPreference{"LC12Zombies_10"}.get(), "0,7,9,12");

  // Type 2 occurs twice, so the kills are not all different and the list is left as it was. With
  // 2, 3 and 5 the goal is met and the list is emptied through the pointer in win.
  types = {2, 3, 2};
  checkLevelEndGoals(win);
  EXPECT_THAT(types, ElementsAre(2, 3, 2));
  types = {2, 3, 5};
  checkLevelEndGoals(win);
  EXPECT_TRUE(types.empty());
}

TEST_F(LevelEnd, ARowOnlyEverImproves) {
  const StoredResult stored{.bestScore = 9000, .longestTime = 45, .bestTime = 30, .stars = 3};
  // The arguments are stars, score and time. Each field is merged by itself: a time of 50 raises
  // the longest from 45, while the best stays at 30 and the worse score and stars are ignored.
  const SavedResult slower = mergeResult(stored, 1, 5000, 50);
  EXPECT_EQ(slower.stars, 3);
  EXPECT_EQ(slower.score, 9000);
  EXPECT_EQ(slower.longestTime, 50);
  EXPECT_EQ(slower.bestTime, 30);
  const SavedResult faster = mergeResult(stored, 3, 9500, 20);
  EXPECT_EQ(faster.score, 9500);
  EXPECT_EQ(faster.longestTime, 45);
  EXPECT_EQ(faster.bestTime, 20);
  // Without a stored result there is no best time to beat, so 12 must be taken and not lose to the
  // empty row's value.
  EXPECT_EQ(mergeResult({}, 2, 100, 12).bestTime, 12);

  // Stored through bound values, so that a time with a fraction survives any locale.
  saveResult(3, faster);
  // The levelTime column holds the longest time, 45, and not the 20 just played.
  EXPECT_EQ(database().queryValue("SELECT levelTime FROM levelInfo WHERE id = 3").asFloat(), 45);
  EXPECT_EQ(readStoredResult(3).bestTime, 20);
  // A level without a row reads as an empty result and not as a failure.
  EXPECT_EQ(readStoredResult(999).stars, 0);
}

TEST_F(LevelEnd, TheEndOfALabWaitsForTheLabToOpen) {
  // Level 8 lies inside a lab, while 21 and 41 each begin a new one. All three are locked first,
  // so that an open one was opened here.
  sql("UPDATE levelInfo SET status = 0 WHERE id IN (8, 21, 41)");
  unlockNextLevel(7);
  EXPECT_EQ(prefs::last_unlocked_level.get(), 8);
  unlockNextLevel(20);
  EXPECT_EQ(database().queryValue("SELECT status FROM levelInfo WHERE id = 21").asInt(), 0);
  EXPECT_EQ(prefs::last_level_reached.get(), 20);
  // doNeedLabConfirmation takes no level, so the current one has to be set before it is asked.
  setCurrentLevel(20);
  EXPECT_TRUE(LabUnlock::doNeedLabConfirmation());
  EXPECT_TRUE(prepareLabUnlock(20));
  EXPECT_EQ(prefs::episodToUnlock.get(), 2);

  // With lab 3 already open, the end of lab 2 at level 40 opens 41 at once and needs no
  // confirmation.
  prefs::episod_status[3].set(1);
  unlockNextLevel(40);
  EXPECT_EQ(database().queryValue("SELECT status FROM levelInfo WHERE id = 41").asInt(), 1);
  EXPECT_EQ(prefs::last_unlocked_level.get(), 41);
  setCurrentLevel(40);
  EXPECT_FALSE(LabUnlock::doNeedLabConfirmation());
}

TEST_F(LevelEnd, StarsByPercent) {
  struct Case {
    int score, reference;
    float three;
    int stars;
  };
  // Both bounds are inclusive and nothing is rounded up: 6000 of 10000 is 60 percent and gives two
  // stars, 5999 gives one. A reference of 0 must not be divided by; there a score of 0 gives one
  // star and 5 gives three.
  for (const Case& row : {Case{9000, 10000, 90, 3},
                          {6000, 10000, 90, 2},
                          {5999, 10000, 90, 1},
                          {0, 0, 90, 1},
                          {5, 0, 90, 3},
                          {8500, 10000, 85, 3}}) {
    EXPECT_EQ(starsByPercent(row.score, row.reference, row.three), row.stars) << row.score;
  }
}

TEST_F(LevelEnd, TheScoreCountEndsOnTheExactScore) {
  const ObjectRef score = createObject("score");
  score->add<Text>();
  const ObjectRef best = createObject("best");
  best->add<Text>();
  const auto host = score->add<Host>();
  struct Case {
    int score, best;
    std::string shownScore, shownBest;
  };
  // The best label follows a score that beats it, so 752 over 0 ends as 752 in both. A higher best
  // stays, as 1,000 does over 400.
  for (const Case& row : {Case{752, 0, "752", "752"}, {0, 0, "0", "0"}, {400, 1000, "400", "1,000"}}) {
    host->start(countScore(score, best, row.score, row.best, 0.01f, [] { return true; }));
    wait(0.5);
    EXPECT_EQ(score->text()->value(), row.shownScore);
    EXPECT_EQ(best->text()->value(), row.shownBest);
  }
}

TEST_F(LevelEnd, EveryOtherLevelEndIsDueAnAdvert) {
  std::vector<bool> due;
  const auto panel = createObject("panel")->add<s_CBlevelCompleted>();
  prefs::DoneReview.set(1);
  for (const int level : {1, 2, 5, 6, 7, 8}) {
    setCurrentLevel(level);
    panel->showAD();
    due.push_back(panel->showAd);
  }
  EXPECT_THAT(due, ElementsAre(false, true, false, true, false, true));
  // The counter returns its value from before the step, and after 100 it starts again at 1 and not
  // at 101.
  IntPreference{"AdsFrequencyCount", 1}.set(100);
  EXPECT_EQ(advanceAdCounter(), 100);
  EXPECT_EQ(advanceAdCounter(), 1);
}

}  // namespace
}  // namespace game
