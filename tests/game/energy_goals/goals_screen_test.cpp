/*
 * Opens the goals screen from the map and checks its layout, its scrolling and the place each kind
 * of goal leads to. A test seeds goalInfo, launches, opens the screen with its button and then
 * acts through taps, drags and the back key. Rows are found by name inside the open screen, while
 * the active goals, energy and gems are read from or set in state shared with the rest of the
 * game. Tests that open the screen repeatedly must return to the map before the next round.
 */
#include "game/energy_goals/goals_screen.h"

#include "game/energy_goals/energy_popup.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/database_setup.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/social/social_data.h"
#include "support/game_test.h"
#include "support/social_fixture.h"

namespace game {
namespace {

// Three open goals and `completed` paid ones.
class GoalsScreen : public GameTest {
 protected:
  // The third goal has id 40, so that its id differs from its place in the list. The completed
  // ones get dates whose day runs from 1 to 9 and wraps: id 100 gives 2, id 107 gives 9 and id 108
  // gives 1, so with enough rows the order by date differs from the order by id.
  void seedGoals(int completed) {
    sql("DELETE FROM goalInfo");
    sql("INSERT INTO goalInfo (id, priority, shortName, goalLimit, rewardUnit, rewardQty, name, goalTitle) "
        "VALUES "
        "(1, 1, 'coinsCollect5000', 5000, 2, 5, 'Collect 5000 Coins', ''), "
        "(2, 2, 'scrollLab', 1, 1, 100, 'Look Around', ''), "
        "(40, 3, 'episodStar1', 60, 2, 5, 'All The Stars', '')");
    for (int id = 100; id < 100 + completed; ++id) {
      sql(fmt::format(
          "INSERT INTO goalInfo (id, priority, shortName, goalLimit, rewardUnit, rewardQty, name, "
          "goalTitle, status, dateCompleted) VALUES ({0}, {0}, 'GP_Kill_25', 1, 1, 1, 'Done {0}', '', 1, "
          "'0{1}012027')",
          id, id % 9 + 1));
    }
  }
  void openGoals() {
    run("tap btn_goal \n wait 2");
    ASSERT_TRUE(screen());
  }
  // Made active at once, as a start-up would.
  void seedOneGoal(std::string_view key) {
    sql("DELETE FROM goalInfo");
    sql(
        fmt::format("INSERT INTO goalInfo (id, priority, shortName, goalLimit, rewardUnit, rewardQty, name, "
                    "goalTitle) VALUES (1, 1, '{}', 1, 2, 5, 'Unseeded', '')",
                    key));
    // Called for its side effect: the rows were changed after the launch, and this reads the
    // active list again.
    getNotCompletedCount();
  }
  // Empty while the screen is closed. list() and row() go through it without a check, so they may
  // be used only while it is open.
  static ObjectRef screen() { return find("goalScreen(Clone)"); }
  static ObjectRef list() { return screen()->findDescendant("scroll_obj"); }
  static ObjectRef row(std::string_view name) { return list()->findDescendant(name); }
};

TEST_F(GoalsScreen, ListsTheActiveGoalsWithTheirProgressAndThenTheCompletedOnes) {
  seedGoals(3);
  progress(2);
  launchToMap();
  // Set before the screen opens, since the rows are filled from it: 2600 of 5000 is the bar scale
  // of 0.52 checked below.
  s_mainCamera::mlist_notCompletedGoals[0].currentValue = 2600;
  openGoals();

  constexpr float kTop = 2.15f;  // the template's first line
  const struct {
    const char* row;
    float x, y;
  } places[] = {{"notcompleted_1", -3.2f, 0},      {"notcompleted_2", 3.2f, 0},
                {"notcompleted_3", -3.2f, -2.25f}, {"goal_completed", 0, -4.5f},
                {"completed_1", -3.2f, -7.3f},     {"completed_2", 3.2f, -7.3f},
                {"completed_3", -3.2f, -9.55f}};
  for (const auto& [name, x, y] : places) {
    const Vec3 at = row(name)->localPosition();
    EXPECT_NEAR(at.x, x, 0.01f) << name;
    EXPECT_NEAR(at.y, kTop + y, 0.01f) << name;
  }
  EXPECT_FLOAT_EQ(row("notcompleted_1")->child("precBG1/precentage")->localScale().x, 0.52f);
  EXPECT_FLOAT_EQ(row("notcompleted_2")->child("precBG1/precentage")->localScale().x, 0);
  EXPECT_FALSE(row("completed_1")->child("precBG1")->active());
  EXPECT_EQ(row("notcompleted_1")->child("design_1/black_box")->sprite()->imageName(), "coinsCollect5000");
  EXPECT_EQ(row("notcompleted_2")->child("0_image/reward_image")->sprite()->imageName(), "coins-bg");
  run("expect text \"Collect 5000 Coins\" \n expect text \"Completed\"");
  EXPECT_THAT(s_goal::mlist_Completed, testing::SizeIs(3));
  // The last line is at 2.15 - 9.55 = -7.4, which gives a limit of 7.
  EXPECT_EQ(list()->get<Scroller>()->limit(), 7) << "the whole number of the last line's depth";
}

TEST_F(GoalsScreen, OpensFromTheMapAndClosesBackToItByTheButtonOrTheBackKey) {
  seedGoals(0);
  progress(2);
  launchToMap();
  // The second round also shows that the screen can be opened again after a close.
  for (const char* close : {"tap goalScreen/btn_close", "back"}) {
    openGoals();
    EXPECT_TRUE(s_goal::goal_active);
    EXPECT_FALSE(row("goal_completed")->active()) << "no completed goal, no heading";
    run(close);
    run("wait 1.5 \n wait for map");
    EXPECT_FALSE(screen()) << close;
    EXPECT_FALSE(s_goal::goal_active);
  }
}

TEST_F(GoalsScreen, DragsFlicksAndSpringsBackIntoRange) {
  seedGoals(12);
  progress(2);
  launchToMap();
  openGoals();
  // Twelve completed goals fill six lines, the last at 2.15 - 18.55 = -16.4, so the limit is 16.
  // The drags below reach just over 8 and must stay in range.
  const float limit = list()->get<Scroller>()->limit();
  ASSERT_GT(limit, 8);

  // Slowly the list follows the finger, at one and a half times its pixels a second.
  constexpr float kPixelsPerUnit = 720 / 10.3f;
  // The finger moves 2 units in a second, about 140 pixels; times 1.5 and divided by 60, that is a
  // list movement of about 3.5 units.
  constexpr float kSlowDrag = 2 * kPixelsPerUnit * 1.5f / 60;
  run("drag 0 -3 0 -1 1 \n wait 0.1");
  const float dragged = list()->position().y;
  EXPECT_NEAR(dragged, kSlowDrag, 0.05f);
  run("wait 1");
  EXPECT_FLOAT_EQ(list()->position().y, dragged) << "in range it stays";
  run("tap completed_1/box/mainBox \n wait 1");
  EXPECT_TRUE(screen()) << "a completed goal takes no tap";

  // A flick carries it on by twice its summed drag.
  constexpr float kFlick = kPixelsPerUnit * 1.2f / 60;
  // Half the distance of the first drag adds about 1.75, and the flick adds 2 x 1.4 = 2.8, so the
  // list comes to rest near 8.04.
  run("drag 0 -3 0 -2 0.1 \n wait 1");
  EXPECT_NEAR(list()->position().y, dragged + kSlowDrag / 2 + 2 * kFlick, 0.1f);

  // Six units of drag move the list by about 10.5, more than the 8.04 it has, so it passes the top
  // and springs back to 0.2 inside the range.
  run("drag 0 2 0 -4 2 \n press 0 2 \n wait 1");  // down past the top, and touched again at once
  EXPECT_NEAR(list()->position().y, 0.2f, 0.01f) << "a finger does not hold it out of range";
  run("move 0 2.6 \n wait 0.5 \n release 0 2.6");  // a jump and a slow end: no drag, no flick, no tap
  EXPECT_NEAR(list()->position().y, 0.2f, 0.01f);
  // A flick is worth about 4.5 units, so from 0.2 the fourth already passes 16, and the list has
  // to come back from there.
  for (int flick = 0; flick < 5; ++flick) run("drag 0 -3 0 -2 0.1 \n wait 1");
  run("wait 1");
  EXPECT_NEAR(list()->position().y, limit - 0.2f, 0.01f) << "past the bottom";
}

// A tap on an active goal leads to where it can be done.
TEST_F(GoalsScreen, AGoalLeadsToWhereItCanBeDone) {
  // The order matters. The 60-star case pays the third goal, so its row is gone afterwards, and
  // the case without energy comes last.
  const struct {
    const char* row;
    int labOneStars;
    int energy;
    const char* arrives;
  } cases[] = {
      {"notcompleted_2", 0, 10, "map"},
      {"notcompleted_3", 40, 10, "grid"},
      {"notcompleted_3", 60, 10, "power screen, goal 40 paid"},
      {"notcompleted_1", 0, 10, "power screen"},
      {"notcompleted_1", 0, 0, "energy popup"},
  };
  seedGoals(0);
  progress(4);
  launchToMap();
  for (const auto& [rowName, stars, energy, arrives] : cases) {
    SCOPED_TRACE(arrives);
    prefs::episod_star[1].set(stars);
    prefs::last_played_level.set(3);
    s_mainCamera::energy = energy;
    // Read anew in each round, so that the reward of 5 is measured against the balance just before
    // it.
    const float gems = s_mainCamera::Gems;
    openGoals();
    // Two taps with no wait between them must still lead to one arrival and one payment.
    run(fmt::format("tap {}/box/mainBox \n tap {}/box/mainBox \n wait 2", rowName, rowName));
    EXPECT_FALSE(screen());
    EXPECT_FALSE(s_goal::goal_active);
    const std::string_view where = arrives;
    if (where == "map") {
      run("wait for map");
    } else if (where == "grid") {
      EXPECT_TRUE(levelGridScreen()->active());
      EXPECT_EQ(s_menu::episod_no, 1);
      run("tap btn_back_level \n wait 1.5 \n wait for map");
    } else if (where == "energy popup") {
      ASSERT_TRUE(find("energy_pop_up(Clone)"));
      EXPECT_EQ(s_energy_pop_up::lastScreen, ShopRoute::GoalScreen);
      run("back \n wait 2");
      EXPECT_TRUE(screen()) << "the popup returns to the goals";
      run("back \n wait 1.5 \n wait for map");
    } else {
      EXPECT_TRUE(s_levelPower::levelPower_Active);
      // The power screen opens for the last played level, which was set to 3 above.
      EXPECT_EQ(currentLevel(), 3);
      if (where.ends_with("paid")) {
        EXPECT_EQ(database().queryValue("SELECT status FROM goalInfo WHERE id = 40").asInt(), 1);
        EXPECT_EQ(s_mainCamera::Gems, gems + 5);
        // Three goals were seeded and none is waiting, so nothing takes the free slot.
        EXPECT_EQ(s_mainCamera::mlist_notCompletedGoals.size(), 2) << "its slot is given up";
      }
      run("tap btn_home \n wait 2 \n wait for map");
    }
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

// What the social screens on "menu" are asked to show.
class SocialScreensAsked : public Behaviour {
 public:
  // The lambda copies the pointer, not the loop variable. It points to a string literal, so it
  // stays valid for as long as the listener does.
  SocialScreensAsked() {
    for (const char* screen :
         {"Facebook_LoginPage", "MainPage_InviteFri", "FB_Ask_For_Energy", "Facebook_OverAllList"})
      listen(screen, [this, screen] { asked.push_back(screen); });
  }
  // One entry for each request, in order, so a screen asked for twice would show up as two
  // entries.
  std::vector<std::string> asked;
};

// Logged out, every social goal leads to the login page; logged in, to the screen where it can be done.
TEST_F(GoalsScreen, ASocialGoalLeadsToItsSocialScreen) {
  const struct {
    const char* key;
    bool loggedIn;
    const char* asked;  // none for a goal without a screen
  } cases[] = {
      {"FB_invite", false, "Facebook_LoginPage"},
      {"FB_invite", true, "MainPage_InviteFri"},
      {"FB_askEnergy", true, "FB_Ask_For_Energy"},
      {"FB_sendEnergy", true, "Facebook_OverAllList"},
      {"FB_likePage", true, nullptr},
  };
  progress(4);
  run("device online");
  launchToMap();
  // The screens themselves are the social piece's, and are left out.
  destroy(sceneObject("menu")->get<h_FBLoadData>());
  // Added to the same object that the real handler was taken from, so it receives the messages
  // sent there.
  const auto heard = sceneObject("menu")->add<SocialScreensAsked>();
  for (const auto& [key, loggedIn, asked] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", key, loggedIn));
    seedOneGoal(key);
    // The login lasts as long as this object. It is created before the goals open and ends with
    // the round, so the next case starts logged out.
    std::optional<FakeSocialClient> client;
    if (loggedIn) client.emplace();
    // The listener lives through all the cases, so the last round's request has to be removed.
    heard->asked.clear();
    openGoals();
    run("tap notcompleted_1/box/mainBox \n tap notcompleted_1/box/mainBox \n wait 2");
    EXPECT_FALSE(screen());
    EXPECT_EQ(heard->asked, asked ? std::vector<std::string>{asked} : std::vector<std::string>{});
    // As the social screen would when it closes.
    s_menu_scroll::release();
    Scroller::ScreenCalled.clear();
    run("wait for map");
    // No social goal is seeded, so none has an icon.
    takeProblems();
  }
}

// Online, the goal of the maker's other games also opens their page.
TEST_F(GoalsScreen, TheGoalOfOtherGamesOpensTheirPage) {
  progress(4);
  run("device online");
  launchToMap();
  // Seeded after the launch, which seedOneGoal() allows for by reading the list again.
  seedOneGoal("gameDownload");
  openGoals();
  // The map has to be usable again even though a page was opened as well.
  run("tap notcompleted_1/box/mainBox \n tap notcompleted_1/box/mainBox \n wait 2 \n wait for map");
  run("expect link \"developer?id=Tolvane+Games\"");
  takeProblems();  // the unseeded goal has no icon
}

}  // namespace
}  // namespace game
