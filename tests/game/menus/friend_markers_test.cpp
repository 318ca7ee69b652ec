/*
 * Checks how friends' progress appears on the lab map and in the level grid, and how friends'
 * requests reach the inbox. The fixture brings the map up online, then fills the static friend
 * data by hand. The tests raise graphRequestEvent themselves to play the network's answer, and
 * read the markers built under the map's labs. The grid test raises no answer, as the badges come
 * from the friend data when the grid fills.
 */
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/social/inbox.h"
#include "game/social/social_data.h"
#include "support/game_test.h"
#include "support/social_fixture.h"

namespace game {
namespace {

// A logged-in player who has opened labs 1 and 2, with friends spread over the labs beyond.
class FriendMarkers : public GameTest {
 protected:
  // The device is online and the fake client exists before the launch, because the map sends its
  // request as it comes up. The friend data can follow, since it is read when a test raises the
  // answer.
  FriendMarkers() {
    run("device online");
    progress(30);
    client.emplace();
    launchToMap();
    fbModule::me = "me";
    // A lab holds 20 levels, so 45 falls in lab 3 (41 to 60), while 61, 70 and 80 fall in lab 4
    // (61 to 80) and give its count of 3.
    fbModule::data = {madeUpFriend("me", "Mo", 50),  madeUpFriend("a", "Ann", 30),
                      madeUpFriend("b", "Bo", 45),   madeUpFriend("c", "Cy", 70),
                      madeUpFriend("d", "Di", 80),   madeUpFriend("e", "Ed", 61),
                      madeUpFriend("f", "Flo", 999), madeUpFriend("g", "Gus", 0)};
  }
  // These are statics that outlive the fixture, so they are put back here, or the next test would
  // start with these friends and an inbox pointing at the map's list.
  ~FriendMarkers() override {
    fbModule::me = "0";
    fbModule::data.clear();
    fbModule::appRequestsData.clear();
    h_FB_Email::appRequestsDataOff = &h_FB_Email::ownRequests;
  }

  static void answerFriendsData(bool ok = true) { fbModule::graphRequestEvent.raise(ok, "friendsData"); }
  static ObjectRef markers(int lab) {
    return s_menu_scroll::mapPart(fmt::format("episod_{}/FB_Dialog", lab));
  }
  static std::vector<std::string> names(int lab) {
    std::vector<std::string> found;
    for (const ObjectRef& marker : markers(lab)->children()) found.push_back(marker->name());
    return found;
  }

  std::optional<FakeSocialClient> client;
};

TEST_F(FriendMarkers, TheMapAsksForFriendsAndMarksEachLockedLabTheyReached) {
  // The map asked as it came up; nothing shows until the friends data answers.
  EXPECT_TRUE(names(4).empty());
  answerFriendsData();
  EXPECT_TRUE(names(2).empty()) << "lab 2 is open";
  // The player's own level 50 is in lab 3 too. Counting it would give two there, and the marker
  // with a count instead of the single friend's.
  EXPECT_THAT(names(3), testing::ElementsAre("FBLabDialogF_3")) << "the player is not their own friend";
  EXPECT_EQ(markers(3)->child("FBLabDialogF_3/txt_FB_Level")->text()->value(), "45");
  EXPECT_FALSE(markers(3)->child("FBLabDialogF_3/FB_FR_Img")->active()) << "no picture was fetched";
  EXPECT_THAT(names(4), testing::ElementsAre("FBLabDialog_4"));
  EXPECT_EQ(markers(4)->child("FBLabDialog_4/txt_FB_FR_List")->text()->value(), "3");
  EXPECT_THAT(names(8), testing::ElementsAre("FBLabDialogF_8"))
      << "a friend beyond the game is on its last lab";
  EXPECT_EQ(markers(8)->child("FBLabDialogF_8/txt_FB_Level")->text()->value(), "160");

  // Answered once: a later answer, or one to someone else's request, builds nothing more.
  answerFriendsData();
  EXPECT_EQ(names(4).size(), 1u);
  send(s_menu_scroll::mapPart(""), "Destory_FBDialog_Child");
  wait(0.1);
  EXPECT_TRUE(names(4).empty());
}

TEST_F(FriendMarkers, AFailedAnswerOrAnUnknownPlayerShowsNoMarker) {
  answerFriendsData(false);
  EXPECT_TRUE(names(4).empty());
  fbModule::me = "0";
  answerFriendsData();
  EXPECT_TRUE(names(4).empty());
}

TEST_F(FriendMarkers, TappingACountListsThatLabOnlineAndOfflineNotesTheConnection) {
  answerFriendsData();
  wait(0.1);
  // Two drags to the left bring lab 4 into view before its marker can be tapped.
  run("drag 4 0 -4 0 0.3 \n wait 0.8 \n drag 4 0 -4 0 0.3 \n wait 0.8 \n tap FBLabDialog_4 \n wait 2.5 \n "
      "expect text \"Friends At Lab 4\"");
  EXPECT_EQ(h_FBLoadData::instance()->LabHitName, "FBLabDialog_4");
  run("tap btn_FB_Close \n wait 1.2 \n wait for map \n device offline \n tap FBLabDialog_4 \n wait 1");
  run("expect text \"Connection Error!\" \n tap btn_ok \n wait 1.5 \n wait for map");
  EXPECT_EQ(s_menu_scroll::do_click, 0) << "the map takes taps again";
}

TEST_F(FriendMarkers, TheGridMarksEachLevelAFriendReachedAndListsSeveralOnATap) {
  fbModule::data = {madeUpFriend("me", "Mo", 23), madeUpFriend("a", "Ann", 23), madeUpFriend("b", "Bo", 23),
                    madeUpFriend("c", "Cy", 27), madeUpFriend("d", "Di", 41)};
  run("tap episod_2 \n wait for level_1 \n wait 0.5");
  const ObjectRef grid = sceneObject("menu/level_screen/level_select/level_container");
  // Gives an empty reference for a slot without a badge, which lets the loop below count over all
  // 20 slots.
  const auto badgeOn = [&](int slot) {
    return grid->findChild(fmt::format("level_{0}/FBLevelCon_{0}", slot));
  };
  // Lab 2 starts at level 21, so level 23 sits in slot 3 and level 27 in slot 7. Level 41 is
  // already lab 3's first.
  ASSERT_TRUE(badgeOn(3));
  EXPECT_EQ(badgeOn(3)->child("FBLevelDialog_3")->sprite()->imageName(), "Level_FB_FR");
  ASSERT_TRUE(badgeOn(7));
  EXPECT_EQ(badgeOn(7)->child("fbLevel")->sprite()->imageName(), "Level_FB_FR1")
      << "the player is not counted";
  int badges = 0;
  for (int slot = 1; slot <= 20; ++slot) badges += badgeOn(slot) ? 1 : 0;
  EXPECT_EQ(badges, 2) << "a friend of another lab is not shown here";

  run("tap FBLevelDialog_3 \n wait 2 \n expect text \"Friends At Level 23\" \n tap btn_FB_Close \n wait 1.2");

  // Offline, a refill takes the badges away.
  run("device offline");
  // Raising the flag asks for the refill, and the wait gives the grid frames to carry it out.
  s_level_lock::level_flag = true;
  wait(0.1);
  EXPECT_FALSE(badgeOn(3));
}

TEST_F(FriendMarkers, TheMapHandsTheInboxTheRequestsFriendsSendWhileItShows) {
  EXPECT_EQ(h_FB_Email::appRequestsDataOff, &fbModule::appRequestsData) << "as the map came up";

  // Pointing the inbox back at its own list makes a later handover visible.
  h_FB_Email::appRequestsDataOff = &h_FB_Email::ownRequests;
  fbModule::appRequestsData = {{.request_id = "1", .sender_uid = "a", .data = "life", .SenderName = "Ann"}};
  run("tap episod_2 \n wait for level_1");
  fbModule::graphRequestEvent.raise(true, "appRequest");
  EXPECT_EQ(h_FB_Email::appRequestsDataOff, &h_FB_Email::ownRequests) << "the map is not shown";

  run("back \n wait for map");
  // Reset again once the map is back, so that what follows depends on the two answers alone and
  // not on the return to the map.
  h_FB_Email::appRequestsDataOff = &h_FB_Email::ownRequests;
  fbModule::graphRequestEvent.raise(false, "appRequest");
  EXPECT_EQ(h_FB_Email::appRequestsDataOff, &h_FB_Email::ownRequests) << "a failed answer";
  fbModule::graphRequestEvent.raise(true, "appRequest");
  EXPECT_EQ(h_FB_Email::appRequestsDataOff, &fbModule::appRequestsData);
}

}  // namespace
}  // namespace game
