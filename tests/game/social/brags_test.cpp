/*
 * Drives the brag screens and score posts through messages sent to the "menu" object, then checks
 * what reached a fake social client. The tests set up friends in fbModule::data, the level in
 * LevelEditor::EditLevel_ID or a preference, and the score before sending the message, since the
 * wording is built from them. Taps and waits then carry the screen to its post, which the client
 * records, and its answer closes the screen or marks a badge. The level-winning tests have their
 * own fixture, because they need progress set before the launch.
 */
#include "game/play/level_controller.h"
#include "game/results/level_completed.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/social/social_data.h"
#include "game/social/social_handler.h"
#include "game/social/social_prefs.h"
#include "support/game_test.h"
#include "support/social_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;

class Brags : public GameTest {
 protected:
  // The launch comes first and the client after it, so the map is already up when the player
  // counts as logged in.
  Brags() {
    launchToMap();
    client.emplace();
  }
  Ref<h_FBLoadData> frame() { return h_FBLoadData::instance(); }
  void message(const char* name) { send(sceneObject("menu"), name); }
  void close() { run("tap btn_FB_Close \n wait 1.2"); }
  // Reads one field of the newest post through a pointer to member. It needs a logged-in client
  // with at least one recorded brag, because back() on an empty list is undefined; several tests
  // assert the count first for this reason.
  std::string lastBrag(std::string FakeSocialClient::Post::*part) const { return client->brags.back().*part; }

  // Holding a client stands for being logged in; reset() logs the player out in the middle of a
  // test.
  std::optional<FakeSocialClient> client;
};

TEST_F(Brags, BraggingToOneFriendNamesTheFirstAtTheLevelAndBindsNothingIntoTheLink) {
  LevelEditor::EditLevel_ID = "12";
  scr_MC_Play::newScore = 12345;
  // Three of the four friends stand at level 12 and Cy at 11 does not count, so the screen names
  // the first and says "& 2 More". The awkward name carries quotes and SQL text, which must come
  // through to the screen and the post unchanged.
  fbModule::data = {madeUpFriend("1", kAwkwardName, 12), madeUpFriend("2", "Bo", 12),
                    madeUpFriend("3", "Cy", 11), madeUpFriend("4", "Di", 12)};
  message("Facebook_Brag_Friend");
  wait(1);
  run(fmt::format("expect text \"\\\" {} \\\" & 2  More.\"",
                  std::string("Bo\\\"b O'Neil & Co'); DROP TABLE facebookReqData;--")));
  EXPECT_THAT(frame()->listFriendData, ElementsAre(Field(&h_FBLoadData::FriendsData::Id, 0),
                                                   Field(&h_FBLoadData::FriendsData::Id, 1)));
  message("Facebook_Brag_Friend");  // one brag screen at a time
  // The short wait lets the post go out but looks at it before the screen has had time to close.
  run("tap FB_Btn_Brag_Fr \n wait 0.2");
  ASSERT_EQ(client->brags.size(), 1u);
  EXPECT_EQ(lastBrag(&FakeSocialClient::Post::name),
            std::string("Yeah! I Just Got Ahead Of ") + kAwkwardName);
  EXPECT_EQ(lastBrag(&FakeSocialClient::Post::message),
            "I Just Passed Level 12 And Got Ahead Of You With Score Of 12,345.");
  EXPECT_THAT(lastBrag(&FakeSocialClient::Post::picture), EndsWith("/gs/gs-Ahead-To-perticular-Friends.jpg"));

  // The answer ended the brag and closes the screen.
  wait(1.2);
  run("expect no object FB_BragFriendList");
  EXPECT_FALSE(frame()->isAhead_Friend);
}

TEST_F(Brags, BraggingToOneFriendWithNobodyAtTheLevelEndsTheBrag) {
  // The one friend stands at level 12, so nobody matches level 30. The tap must then post nothing,
  // yet still close the screen and leave both flags down, or later taps would find the frame
  // locked.
  LevelEditor::EditLevel_ID = "30";
  fbModule::data = {madeUpFriend("1", "Ann", 12)};
  message("Facebook_Brag_Friend");
  wait(1);
  EXPECT_TRUE(frame()->listFriendData.empty());
  run("tap FB_Btn_Brag_Fr \n wait 1.2 \n expect no object FB_BragFriendList");
  EXPECT_TRUE(client->brags.empty());
  EXPECT_FALSE(frame()->isCloseTap);
  EXPECT_FALSE(frame()->isBragFriendPost);
}

TEST_F(Brags, TheThirdBragScreenOffersDontShowWhileBragsAreOn) {
  struct Case {
    int enabled;
    bool offered;
    int countAfter;
  };
  // The cases run in order and share the stored count. Two screens raise it to 1 and 2, the third
  // offers the button and leaves it at 2, and with brags off the button is withheld although the
  // count is still 2.
  const Case cases[] = {{1, false, 1}, {1, false, 2}, {1, true, 2}, {0, false, 2}};
  for (const Case& each : cases) {
    prefs::bragEnabledFB.set(each.enabled);
    message("Facebook_AllBrag_Friend");
    wait(1);
    run(each.offered ? "expect object FB_Btn_DontShow" : "expect no object FB_Btn_DontShow");
    run(fmt::format("expect pref bragToFriendsCount {}", each.countAfter));
    close();
  }
  // The count is still 2 here, so turning brags back on brings the offer back at once, and taking
  // it turns them off again.
  prefs::bragEnabledFB.set(1);
  message("Facebook_AllBrag_Friend");
  wait(1);
  run("tap FB_Btn_DontShow \n wait 0.2 \n expect pref bragEnabledFB 0 \n expect object FB_Accept_Done");
}

TEST_F(Brags, BraggingToAllNamesTheLevelBeforeTheLastPlayedWithinTheLabs) {
  // The level posted is the one played less one, held between 1 and 160: 41 gives 40, 1 would give
  // 0 and is raised to 1, and 200 would give 199 and is lowered to 160.
  const std::pair<int, std::string> cases[] = {{41, "40"}, {1, "1"}, {200, "160"}};
  for (const auto& [played, posted] : cases) {
    prefs::last_played_level.set(played);
    message("Facebook_AllBrag_Friend");
    wait(1);
    run("tap FB_Btn_AllBrag_Fr \n wait 0.2");
    EXPECT_EQ(lastBrag(&FakeSocialClient::Post::message),
              fmt::format("I Just Passed Level {} And Got Ahead Of All My Friends", posted));
    wait(1.2);  // the answer closed the screen
  }
  // Logged out it ends at once.
  client.reset();
  message("Facebook_AllBrag_Friend");
  wait(1);
  run("tap FB_Btn_AllBrag_Fr \n wait 1.2 \n expect no object FB_AllBragFriendList");
}

TEST_F(Brags, AListBragNamesTheHighestOfStarsAndOwnLevelWithItsScore) {
  // Stars reach level 37 while the player's own entry says 45, so the first brag takes 45 and the
  // score stored for it.
  sql("UPDATE levelInfo SET totalStar = 1 WHERE id <= 37");
  sql("UPDATE levelInfo SET levelScore = 12345 WHERE id = 45");
  fbModule::me = "me";
  fbModule::data = {madeUpFriend("me", "Mo", 45), madeUpFriend("1", "Ann", 50)};
  send(sceneObject("menu"), "Facebook_OverAllList");
  wait(2.6);
  run("tap btn_FB_Brag_FR \n wait 0.2");
  ASSERT_EQ(client->brags.size(), 1u);
  EXPECT_EQ(lastBrag(&FakeSocialClient::Post::name), "Level 45 Completed In Grimsprawl!");
  EXPECT_EQ(lastBrag(&FakeSocialClient::Post::message), "I Just Scored 12,345 Points And Beat Level 45.");
  EXPECT_EQ(frame()->FB_Last_DisScreen, "Facebook See Who is Playing");

  // With no entry for the player the stars decide, giving level 37, and a score of 0 switches to
  // the wording without points.
  fbModule::data.clear();
  sql("UPDATE levelInfo SET levelScore = 0");
  // The screen is still the one that sent the first brag, so the flags are lowered by hand to let
  // it take a second.
  frame()->isBragFriendPost = frame()->isBragCommMsg = frame()->isCloseTap = false;
  run("tap btn_FB_Brag_FR \n wait 0.2");
  EXPECT_EQ(lastBrag(&FakeSocialClient::Post::message), "I Just Beat Level 37 in Grimsprawl.");
}

TEST_F(Brags, AHighScorePostShowsTheMarkAndNamesASeasonalLevelFromOne) {
  // Seasonal levels are numbered on from 240, so 245 is posted as level 5.
  LevelEditor::EditLevel_ID = "245";
  SocialHandler::specialMode = SocialHandler::kSeasonalMode;
  scr_MC_Play::newScore = 900;
  // Without an answer the post stays pending, which shows that the loading mark goes away by
  // itself after a while.
  client->answer.reset();
  send(sceneObject("menu"), "Facebook_LevelCom_highScore", 3);
  wait(1);
  ASSERT_EQ(client->highScores.size(), 1u);
  EXPECT_EQ(
      client->highScores[0].message,
      "I Just Beat Level 5 of Halloween Special Mode With New High Score Of 900 Points And Got 3 Stars.|"
      "Wooho! I Beat My Own High Score In Level 5 of Halloween Special Mode");
  run("expect object FB_PostLoading at 0 5.2 \n wait 8.5 \n expect no object FB_PostLoading");

  // An answer takes the mark down at once and tells the player.
  client->answer = true;
  SocialHandler::specialMode.clear();
  send(sceneObject("menu"), "Facebook_LevelCom_highScore", 3);
  wait(1);
  run("expect no object FB_PostLoading");
  EXPECT_EQ(find("goal_notIntroduced(Clone)")->child("goal_text")->text()->value(),
            "Successfully Posted On Facebook.");
}

TEST_F(Brags, TheAnswerToAHighScorePostMarksTheAllLevelsPanelsBadge) {
  LevelEditor::EditLevel_ID = "160";
  const ObjectRef panel = instantiate("prefab/allLevelComplete");
  const ObjectRef badge = panel->child("FB_Share_Score");
  wait(2.5);  // the panel has opened, and hidden its badge
  // Names the screen that the answer has to come back to, here the panel whose badge is checked
  // below.
  h_FBLoadData::FB_lastScreen = "FinallevelComplete";
  struct Case {
    bool newBest;
    std::optional<bool> answer;
    const char* mark;
  };
  // An accepted post shows the accept mark and a refused one the arrow. The badge's sprite stands
  // for a new best: without it the inner mark still gets its image but stays inactive.
  const Case cases[] = {
      {true, true, "new-best-accept"}, {true, false, "new-best-arrow"}, {false, true, "new-best-accept"}};
  for (const Case& each : cases) {
    badge->sprite()->setEnabled(each.newBest);
    // Switched off before each post, so that finding it on afterwards proves that the answer did
    // it.
    badge->collider()->setEnabled(false);
    client->answer = each.answer;
    send(sceneObject("menu"), "Facebook_LevelCom_highScore", 3);
    wait(1);
    EXPECT_TRUE(badge->collider()->enabled()) << each.mark;
    EXPECT_EQ(badge->child("innerarrow")->activeSelf(), each.newBest) << each.mark;
    EXPECT_EQ(badge->child("innerarrow")->sprite()->imageName(), each.mark);
  }
}

// A player past the early levels, logged in.
class WinPanelBrags : public GameTest {
 protected:
  WinPanelBrags() {
    progress(13);
    launchToMap();
    prefs::ShowSpotAdBanner.set(1);  // the other games have had their turn, and keep off the levels
    client.emplace();
  }
  void close() { run("tap btn_FB_Close \n wait 1.2"); }

  std::optional<FakeSocialClient> client;
};

TEST_F(WinPanelBrags, AFirstClearPastFriendsShowsABragScreenBeforeThePanelGoesOn) {
  struct Case {
    int level;
    std::vector<fbModule::FacebookFriendsData> friends;
    int bragsOn;
    const char* screen;  // none when the panel goes straight on
  };
  const auto me = madeUpFriend("me", "Mo", 40);
  // The friends' levels choose the screen. At 13 both friends, at 11 and 12, are behind, which
  // brings the brag to all; at 14 they are no further on, so nothing new is offered. At 15 Ann
  // stands at the same level, which brings the brag to one friend, and at 16 she does too, but
  // brags are off.
  const Case cases[] = {
      {13, {me, madeUpFriend("1", "Ann", 11), madeUpFriend("2", "Bo", 12)}, 1, "FB_AllBragFriendList"},
      {14, {me, madeUpFriend("1", "Ann", 11), madeUpFriend("2", "Bo", 12)}, 1, nullptr},  // once past them
      {15, {me, madeUpFriend("1", "Ann", 15), madeUpFriend("2", "Bo", 20)}, 1, "FB_BragFriendList"},
      {16, {me, madeUpFriend("1", "Ann", 16)}, 0, nullptr},
  };
  fbModule::me = "me";
  for (const Case& each : cases) {
    fbModule::data = each.friends;
    prefs::bragEnabledFB.set(each.bragsOn);
    // The first level's file, which two shots clear.
    run(fmt::format(
        "enter {} resources/Levels/Level-1.xml \n shoot -1.55 2.55 \n wait 2.5 \n shoot 4.3 -0.7 \n "
        "wait for won",
        each.level));
    // Looked up again at each use, since every case enters a level anew and a kept reference could
    // point at an earlier panel.
    const auto panel = [] {
      return sceneObject("menu")->findChild("level_completed")->get<s_level_completed>();
    };
    if (each.screen) {
      run(fmt::format("wait for {} \n wait 2", each.screen));
      // The panel must not take clicks from beneath the brag screen; closing that screen gives
      // them back, as checked below.
      EXPECT_FALSE(panel()->allow_click) << each.level;
      close();
    }
    run("wait for btn_next \n wait 2 \n expect no object FB_AllBragFriendList \n expect no object "
        "FB_BragFriendList");
    EXPECT_TRUE(panel()->allow_click) << each.level;
    run("expect object level_completed/star_1/star_active \n tap btn_close \n wait 2");
  }
  run("expect pref NumberOfBrag 12");
}

TEST_F(Brags, LoggedOutTheAllLevelsBragOpensTheLoginPage) {
  client.reset();
  message("Facebook_FinalComp_Brag_FR");
  wait(1);
  run("expect object FB_LoginPage");
  // The text is compared exactly as the game stores it, spelling included.
  EXPECT_EQ(frame()->Facebook_Login_From, "All Level Compeleted");
}

}  // namespace
}  // namespace game
