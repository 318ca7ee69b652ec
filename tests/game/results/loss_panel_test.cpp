#include "game/energy_goals/goals.h"
#include "game/menus/lab_map.h"
#include "game/results/level_failed.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/player_segment.h"
#include "support/level_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr TextPreference FBPost_StuckOnLevel{"FBPost_StuckOnLevel"};

class LossPanel : public LevelTest {
 protected:
  // `before` seeds what the launch of the first build would overwrite.
  void lose(
      int level, const std::function<void()>& before = [] {}) {
    build({{"p_Saw", {5.5f, 3, -2}}}, level);
    before();
    scr_MC_Play::markLost();
    instantiate("prefab/level_failed");
    wait(2);
  }
  static bool shows(const char* child) { return find("level_failed(Clone)")->child(child)->active(); }
};

TEST_F(LossPanel, OnlyAFreeLevelGivesAnEnergyPointBack) {
  for (const auto& [level, energyAfter, imageShown] : {std::tuple{8, 6, false}, std::tuple{9, 5, true}}) {
    lose(level, [] { s_mainCamera::energy = 5; });
    EXPECT_EQ(s_mainCamera::energy, energyAfter) << level;
    EXPECT_EQ(shows("reward_image/energy_image"), imageShown) << level;
    run("tap close_btn \n wait 3");
  }
}

// The score counts up from 0 a tenth at a time, each held for 0.17 s, and ends on the exact score.
TEST_F(LossPanel, TheScoreCountsUpInTenths) {
  build({{"p_Saw", {5.5f, 3, -2}}}, 9);
  scr_MC_Play::markLost();
  scr_MC_Play::newScore = 7375;
  const ObjectRef label = instantiate("prefab/level_failed")->child("score_image/score");
  // The texts are filled with the whole score first; the count begins a moment later.
  wait(0.45);
  std::vector<std::string> shown;
  std::vector<double> shownAt;
  for (const double end = engine::gameTime() + 3; engine::gameTime() < end;) {
    player().tick();
    const std::string value = label->text()->value();
    if (shown.empty() ? value == "0" : value != shown.back()) {
      shown.push_back(value);
      shownAt.push_back(engine::gameTime());
    }
  }
  EXPECT_THAT(shown, ElementsAre("0", "738", "1,475", "2,213", "2,950", "3,688", "4,425", "5,163", "5,900",
                                 "6,638", "7,375"));
  for (std::size_t step = 1; step < shownAt.size(); ++step)
    EXPECT_NEAR(shownAt[step] - shownAt[step - 1], 0.17, 0.02) << shown[step];
}

// The furthest level, at the end of a lab whose next lab is locked: a loss there makes that lab's unlock due,
// and the way on, where the next level is open, leads to it.
TEST_F(LossPanel, TheFurthestEndOfALabLeadsOnToTheNextLabsUnlock) {
  struct Case {
    int level;
    bool nextOpen;
    bool unlockDue;
  };
  for (const Case& each : {Case{20, false, true}, Case{20, true, true}, Case{19, true, false},
                           Case{s_mainCamera::lastLevel, true, false}}) {
    SCOPED_TRACE(each.level);
    lose(each.level, [&] {
      prefs::last_level_reached.set(each.level);
      sql(fmt::format("UPDATE levelInfo SET status = {} WHERE id = {}", each.nextOpen ? 1 : 0,
                      each.level + 1));
      s_menu::episod_unlocked = false;
    });
    EXPECT_EQ(s_menu::episod_unlocked, each.unlockDue);
    // The last level has no row after it.
    const bool wayOn = each.nextOpen && each.level != s_mainCamera::lastLevel;
    EXPECT_EQ(shows("btn_next"), wayOn);
    if (!wayOn) {
      run("tap close_btn \n wait 3");
      continue;
    }
    run("tap btn_next \n wait 2");
    run(each.unlockDue ? "expect object episodUnlocked" : "expect no object episodUnlocked");
    run("leave to map");
  }
}

TEST_F(LossPanel, TheStuckLevelKeepsTheTimeItWasFirstNotedAt) {
  struct Case {
    bool online;
    const char* before;
    bool rewritten;
  };
  for (const Case& each : {Case{true, "", true}, Case{false, "", false}, Case{false, "123_11", true},
                           Case{true, "123_10", false}, Case{false, "unreadable", false}}) {
    SCOPED_TRACE(each.before);
    run(each.online ? "device online" : "device offline");
    lose(10, [&] { FBPost_StuckOnLevel.set(each.before); });
    const std::string after = FBPost_StuckOnLevel.get();
    if (each.rewritten) {
      EXPECT_THAT(after, testing::EndsWith("_10"));
      EXPECT_NE(after, each.before);
    } else {
      EXPECT_EQ(after, each.before);
    }
    run("tap close_btn \n wait 3");
  }
}

// A run of three-star first clears ends with a loss, and with a retry of a level just won.
TEST_F(LossPanel, ALossOrARetryOfAWinStartsTheThreeStarRunAgain) {
  const auto runAtThreeOfFive = [] {
    goals run;
    run.shortName = "3stars";
    run.currentValue = 3;
    run.limit = 5;
    s_mainCamera::mlist_notCompletedGoals = {run};
  };
  const auto progress = [] { return s_mainCamera::mlist_notCompletedGoals.at(0).currentValue; };

  lose(10, runAtThreeOfFive);
  EXPECT_EQ(progress(), 0);
  run("tap close_btn \n wait 3");

  // A replay, which leaves the run alone until the retry.
  build({{"p_Saw", {2, 0, -2}}});
  sql("UPDATE levelInfo SET totalStar = 1 WHERE id = 3");
  runAtThreeOfFive();
  shoot({2, 0});
  run("wait for won \n wait for level_completed/btn_retry \n wait 1");
  EXPECT_EQ(progress(), 3);
  run("tap level_completed/btn_retry \n wait 2");
  EXPECT_EQ(progress(), 0);
}

TEST_F(LossPanel, TheWayToTheZombieShopCountsAnInterestedPlayer) {
  int before = 0;
  lose(10, [&] {
    prefs::ZPReload.set(1);
    before = s_userCategory::record().very_interested;
  });
  run("tap level_failed/btn_shop \n wait for zombie_shop/btn_close");
  EXPECT_EQ(s_userCategory::record().very_interested, before + 1);
}

}  // namespace
}  // namespace game
