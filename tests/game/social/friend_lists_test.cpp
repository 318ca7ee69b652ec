/*
 * Opens the friend lists (the ranking, a lab's, a level's and the full view) by messages to "menu"
 * and checks the rows they build from fbModule::data. A test fills that data first, sends the
 * opener and waits for the loading to finish; the rows then hang under the frame's
 * FBMoveContainer, with one listFriendData entry beside each. Layout, rank colours, shortened
 * names, scrolling and row taps are read from those objects. The last tests cover closing,
 * replacing or locking a list, and opening one logged out or offline.
 */
#include "game/menus/lab_map.h"
#include "game/shell/prefs.h"
#include "game/social/list_scroller.h"
#include "game/social/social_data.h"
#include "support/game_test.h"
#include "support/social_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

// Hears the row taps that the list scroller hands to "menu".
class RowTaps : public Behaviour {
 public:
  // The scroller sends its taps by message name, so listening for that name on the same object is
  // enough to record them.
  RowTaps() { listen("Facebook_Touch", &RowTaps::heard); }
  std::vector<std::string> names;

 private:
  void heard(std::string name) { names.push_back(std::move(name)); }
};
REGISTER_COMPONENT(RowTaps);

// Makes one friend per level, with ids "id-0", "id-1" and so on in the order given, so a test can
// tell after the sorting which entry went where.
std::vector<fbModule::FacebookFriendsData> friendsAt(std::vector<int> levels) {
  std::vector<fbModule::FacebookFriendsData> friends;
  for (std::size_t n = 0; n < levels.size(); ++n)
    friends.push_back(madeUpFriend(fmt::format("id-{}", n), fmt::format("Friend{}", n), levels[n]));
  return friends;
}

class FriendLists : public GameTest {
 protected:
  FriendLists() {
    launchToMap();
    client.emplace();
  }

  Ref<h_FBLoadData> frame() { return h_FBLoadData::instance(); }
  // The wait covers both the opening and the loading; rows looked up sooner may not be there yet.
  void openRanked(const char* opener = "Facebook_OverAllList") {
    send(sceneObject("menu"), opener);
    wait(2.6);
  }
  void close() { run("tap btn_FB_Close \n wait 1.2"); }
  // Rows are numbered from 0 in the order shown, not in the order of fbModule::data. The container
  // must exist, so this is not for an empty or closed list.
  ObjectRef row(int k) {
    return frame()->FBMoveContainer->findDescendant(fmt::format("FB_SendContainer_{}", k));
  }
  Ref<scroller_FB> scroller() { return frame()->FBMoveContainer->get<scroller_FB>(); }
  // Each column of the ranking has a heading of its own, so the count tells how many columns were
  // laid out.
  int headings() {
    int count = 0;
    for (const ObjectRef& part : frame()->FBMoveContainer->children())
      count += part->name() == "txtFB_Level(Clone)";
    return count;
  }
  std::string nameOn(int k) { return row(k)->child("txtFB_FR_Name")->text()->value(); }

  // Present while the player is logged in; resetting it logs out.
  std::optional<FakeSocialClient> client;
};

TEST_F(FriendLists, RankedRowsFillOneColumnThenTwoAndScrollFromTheFourth) {
  struct Case {
    int rows;
    int headings;
    std::optional<float> limit;
    Vec2 last;  // where the last row stands
  };
  // Rows start at y 2.2 and step down by 1.7, so the fourth stands at 2.2 - 3 * 1.7 = -2.9. The
  // fifth opens the second column at the top, and eight rows fill both columns to four. Scrolling
  // begins with the fourth row; three rows have no limit to check.
  const Case cases[] = {
      {3, 1, std::nullopt, {-3.1f, -1.2f}}, {4, 1, 1.7f, {-3.1f, -2.9f}}, {5, 2, 1.2f, {3.1f, 2.2f}},
      {8, 2, 6.3f, {3.1f, -2.9f}},          {9, 2, 6.3f, {3.1f, -2.9f}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.rows);
    fbModule::data = friendsAt(std::vector<int>(each.rows, 10));
    openRanked();
    EXPECT_EQ(headings(), each.headings);
    EXPECT_EQ(scroller()->allow_scroll, each.limit.has_value());
    if (each.limit) {
      EXPECT_FLOAT_EQ(scroller()->limit(), *each.limit);
    }
    const Vec3 last = row(each.rows - 1)->position();
    EXPECT_NEAR(last.x, each.last.x, 1e-4f);
    EXPECT_NEAR(last.y, each.last.y, 1e-4f);
    EXPECT_FLOAT_EQ(last.z, -7.5f);
    EXPECT_EQ(frame()->listFriendData.size(), static_cast<std::size_t>(each.rows));
    close();
  }
  // Nine rows put five in the first column.
  fbModule::data = friendsAt(std::vector<int>(9, 10));
  openRanked();
  // The fifth row of the first column stands at 2.2 - 4 * 1.7 = -4.6, and the sixth row begins the
  // second column.
  EXPECT_NEAR(row(4)->position().y, -4.6f, 1e-4f);
  EXPECT_NEAR(row(5)->position().x, 3.1f, 1e-4f);
}

TEST_F(FriendLists, TiesShareARankColourAndLevelsStopAtTheLast) {
  fbModule::data = friendsAt({30, 50, 10, 40, 50, 20, 30});
  // Raised past the last level, 160, so this entry must be lowered to it and still rank first.
  fbModule::data[6].level = 175;
  openRanked();
  std::vector<std::string> sprites;
  for (int k = 0; k < 7; ++k) sprites.push_back(row(k)->sprite()->imageName());
  // The levels sort to 160, 50, 50, 40, 30, 20, 10. Equal levels share a colour and the next
  // distinct level takes the next one, so 40 is bronze although it stands fourth. Below bronze the
  // two plain backgrounds alternate by row position.
  EXPECT_THAT(sprites,
              ElementsAre("gold-bg", "silver-bg", "silver-bg", "bronze-bg", "list-2", "list-1", "list-2"));
  EXPECT_EQ(row(0)->child("txtFB_FR_Level")->text()->value(), "160");
  // The limit is written back into the shared data, not just shown on the row.
  EXPECT_EQ(fbModule::data[6].level, 160);
  close();

  // A tie at the top and another at bronze: the colours still follow distinct levels, and the
  // plain rows keep to their positions, list-1 on the sixth and list-2 on the seventh.
  fbModule::data = friendsAt({50, 50, 40, 30, 30, 20, 10});
  openRanked();
  sprites.clear();
  for (int k = 0; k < 7; ++k) sprites.push_back(row(k)->sprite()->imageName());
  EXPECT_THAT(sprites,
              ElementsAre("gold-bg", "gold-bg", "silver-bg", "bronze-bg", "bronze-bg", "list-1", "list-2"));
}

TEST_F(FriendLists, NamesAreCutAndOnlyThePlayerReadsYou) {
  // Every other id here ends in 7 as well, so a match on part of an id would turn friends into
  // "You".
  fbModule::me = "7";
  fbModule::data = {madeUpFriend("7", "Mo Self", 3), madeUpFriend("17", "Abcdefgh Smith", 90),
                    madeUpFriend("27", "Abcdefghi", 80), madeUpFriend("37", "Abcdefghijk", 70),
                    madeUpFriend("47", kAwkwardName, 60)};
  prefs::last_unlocked_level.set(44);
  openRanked("Facebook_Who_Friend_ViewAll");
  EXPECT_EQ(frame()->FBDetails->name(), "FB_OverAllList_ViewAll");
  // The first word is what counts: eight letters stay whole, while nine or more are cut to nine
  // and get two dots, even when nothing was left to cut.
  EXPECT_EQ(nameOn(0), "Abcdefgh");
  EXPECT_EQ(nameOn(1), "Abcdefghi..");
  EXPECT_EQ(nameOn(2), "Abcdefghi..");
  EXPECT_EQ(nameOn(3), "Bo\"b");  // up to the first space
  // The player's own entry, raised to the last level unlocked, ranks last.
  EXPECT_EQ(nameOn(4), "You");
  EXPECT_EQ(row(4)->child("txtFB_FR_Level")->text()->value(), "44");
  EXPECT_FALSE(row(4)->collider()->enabled());
  EXPECT_FALSE(row(4)->child("FB_Btn_Energy")->sprite()->enabled());
  // Id 3 goes with a row that cannot send energy, here the player's own; the friends' rows have 1.
  // The entry keeps the full name, although the row shows a short one.
  EXPECT_THAT(frame()->listFriendData,
              ElementsAre(Field(&h_FBLoadData::FriendsData::Id, 1), Field(&h_FBLoadData::FriendsData::Id, 1),
                          Field(&h_FBLoadData::FriendsData::Id, 1), Field(&h_FBLoadData::FriendsData::Id, 1),
                          Field(&h_FBLoadData::FriendsData::Id, 3)));
  EXPECT_EQ(frame()->listFriendData[3].friendName, kAwkwardName);
  close();

  // Without a network id the player's row keeps the name, and the other lists leave the player out.
  fbModule::me = "0";
  fbModule::data = {madeUpFriend("0", "Mo Self", 3), madeUpFriend("1", "Ann", 9)};
  openRanked("Facebook_Who_Friend_ViewAll");
  // Standing above Ann at 9 shows that this entry, stored at level 3, was still raised to the last
  // level unlocked.
  EXPECT_EQ(nameOn(0), "Mo");
  close();
  openRanked();
  EXPECT_EQ(frame()->listFriendData.size(), 1u);
}

TEST_F(FriendLists, ALabBadgeListsThatLabAndAnEmptyListInvitesFriends) {
  // Lab 3 holds levels 41 to 60, so 40 and 61 fall just outside, and the other three are listed
  // from the highest down.
  fbModule::data = friendsAt({40, 41, 60, 61, 55});
  send(sceneObject("menu"), "Facebook_LabList", std::string("FBLabDialog_3"));
  wait(2.2);
  run("expect text \"Friends At Lab 3\" \n expect object btn_FB_FR_List \n expect no object btn_FB_Brag_FR");
  EXPECT_THAT(frame()->listFriendData, ElementsAre(Field(&h_FBLoadData::FriendsData::friendUid, "id-2"),
                                                   Field(&h_FBLoadData::FriendsData::friendUid, "id-4"),
                                                   Field(&h_FBLoadData::FriendsData::friendUid, "id-1")));
  close();

  fbModule::data.clear();
  openRanked();
  run("expect text \"Invite Your Friends To Play & Compete In Grimsprawl!\" \n expect no object "
      "FB_Layout_Devider \n expect no object FB_Loading");
  // An empty list builds no container, but loading must still count as over and the lock be down,
  // or the screen could not be closed.
  EXPECT_FALSE(frame()->FBMoveContainer);
  EXPECT_TRUE(frame()->isLoadingOver);
  EXPECT_FALSE(frame()->isCloseTap);
  close();
  run("expect no object FB_OverAllList");
}

TEST_F(FriendLists, ALevelBadgeListsThatLevelTwoToALine) {
  // With 20 levels to a lab, badge 7 in the third one means level 2 * 20 + 7 = 47.
  s_menu::episod_no = 3;
  std::vector<fbModule::FacebookFriendsData> friends = friendsAt(std::vector<int>(9, 47));
  friends[0].name = "Twelve Chars";
  friends[1].name = "Fifteen Letters";
  friends[2].canSendLife = false;
  friends.push_back(madeUpFriend("other", "Elsewhere", 46));
  fbModule::data = friends;
  // The first removal takes off the friend at level 46 and the second one of the nine at 47; the
  // full list stays in friends for the second half.
  fbModule::data.pop_back();
  fbModule::data.pop_back();  // eight at level 47
  send(sceneObject("menu"), "Facebook_LevelList", std::string("FBLevelDialog_7"));
  wait(2.2);
  run("expect text \"Friends At Level 47\" \n expect object FB_Layout_Devider");
  EXPECT_FALSE(scroller()->allow_scroll);
  // Here the whole name counts rather than its first word: twelve characters fit, and a longer
  // name is cut to twelve with two dots.
  EXPECT_EQ(nameOn(0), "Twelve Chars");
  EXPECT_EQ(nameOn(1), "Fifteen Lett..");
  EXPECT_EQ(row(2)->sprite()->imageName(), "Withlist-2");
  EXPECT_EQ(row(2)->child("FB_Btn_Energy")->sprite()->imageName(), "energy-sent");
  EXPECT_FALSE(row(2)->collider()->enabled());
  EXPECT_EQ(frame()->listFriendData[2].Id, 3);
  // Two to a line puts the eighth row on the right of the fourth line, the last that fits without
  // scrolling.
  const Vec3 eighth = row(7)->position();
  EXPECT_NEAR(eighth.x, 2.9f, 1e-4f);
  EXPECT_NEAR(eighth.y, -2.6f, 1e-4f);
  close();

  fbModule::data = friends;
  send(sceneObject("menu"), "Facebook_LevelList", std::string("FBLevelDialog_7"));
  wait(2.2);
  // Ten friends are loaded, but the one at level 46 is left out. The ninth row starts a fifth
  // line, 1.7 below the fourth, and that turns scrolling on.
  EXPECT_EQ(frame()->listFriendData.size(), 9u);
  EXPECT_NEAR(row(8)->position().y, -4.3f, 1e-4f);
  EXPECT_TRUE(scroller()->allow_scroll);
  EXPECT_FLOAT_EQ(scroller()->limit(), 6.0f);
}

TEST_F(FriendLists, AListScrollsWithTheFingerAndHandsRowTapsToMenu) {
  const Ref<RowTaps> taps = sceneObject("menu")->add<RowTaps>();
  fbModule::data = friendsAt(std::vector<int>(9, 10));
  // All levels are equal and rows keep the data's order, so this is the fourth row, at -3.1 -2.9
  // while the list is at its top.
  fbModule::data[3].canSendLife = false;
  openRanked();
  // The slow drag shows the list following the finger; the two quick ones throw it past either
  // end, and it must come to rest at 6.1 and at 0.
  run("drag 0 -2 0 0 1 \n wait 2");
  EXPECT_GT(scroller()->position().y, 1);
  run("drag 0 -3 0 4 0.1 \n wait 3");
  EXPECT_NEAR(scroller()->position().y, 6.1f, 0.01f);
  run("drag 0 3 0 -6 0.1 \n wait 3");
  EXPECT_NEAR(scroller()->position().y, 0, 0.01f);

  run("tap FB_SendContainer_1 \n wait 0.3 \n tap FB_SendContainer_6 \n wait 0.3");
  // An exact match, so the drags that began over the list must not have been heard as taps.
  EXPECT_THAT(taps->names, ElementsAre("FB_SendContainer_1", "FB_SendContainer_6"));
  run("tap -3.1 -2.9 \n wait 0.3");  // a row that cannot send energy takes no taps
  EXPECT_EQ(taps->names.size(), 2u);
}

TEST_F(FriendLists, AListClosedOrReplacedWhileLoadingIsLeftAlone) {
  fbModule::data = friendsAt({30, 20});
  send(sceneObject("menu"), "Facebook_LabList", std::string("FBLabDialog_2"));
  // Short enough to close the list while it is still loading; the wait after the tap then gives a
  // late load time to show up, and it must add no rows.
  wait(0.9);
  run("tap btn_FB_Close \n wait 2.5 \n expect no object FB_LabList \n expect no object LabMoveContainer");
  EXPECT_FALSE(frame()->FBMoveContainer);
  EXPECT_TRUE(frame()->isLoadingOver);

  // "See who is playing" puts the friends ranking in place of the lab's list.
  send(sceneObject("menu"), "Facebook_LabList", std::string("FBLabDialog_2"));
  wait(2.2);
  run("tap btn_FB_FR_List \n wait 3 \n expect no object FB_LabList \n expect text \"Friends Levels "
      "Completed\"");
  EXPECT_EQ(frame()->FBDetails->name(), "FB_OverAllList");
  EXPECT_EQ(frame()->listFriendData.size(), 2u);
}

// The frame's main lock holds a screen's closes and list buttons still, and once it is let go they answer.
TEST_F(FriendLists, TheLockHoldsTheClosesAndListButtonsStill) {
  fbModule::data = friendsAt({30, 20});
  send(sceneObject("menu"), "Facebook_LabList", std::string("FBLabDialog_2"));
  wait(2.2);
  frame()->isCloseTap = true;
  run("tap btn_FB_Close \n wait 1.5 \n expect object FB_LabList");
  run("tap btn_FB_FR_List \n wait 3 \n expect object FB_LabList \n expect no object FB_OverAllList");
  // The held tap must not be remembered either, or the button would still count as pressed once
  // the lock is let go.
  EXPECT_FALSE(frame()->isSeeWhoPlayingTap);
  frame()->isCloseTap = false;
  run("tap btn_FB_Close \n wait 1.5 \n expect no object FB_LabList");
}

TEST_F(FriendLists, WithoutALoginTheListsEndAtTheLoginPageOrTheOverlay) {
  // Logged out, a lab's list leads to the login page and the full view to the connecting overlay.
  // Once the device is offline the ranking ends at the connection error instead, so the overlay is
  // closed before that is tried.
  client.reset();
  send(sceneObject("menu"), "Facebook_LabList", std::string("FBLabDialog_2"));
  wait(1);
  run("expect object FB_LoginPage \n tap btnFBLoginClose \n wait 1.5 \n expect no object FB_LoginPage");
  openRanked("Facebook_Who_Friend_ViewAll");
  run("expect object FB_Connectiong \n expect no object FB_OverAllList_ViewAll");
  run("device offline");
  run("wait 3 \n tap btnFB_Con_Close \n wait 1");
  openRanked();
  run("expect object FBConnectionError \n expect no object FB_OverAllList");
}

}  // namespace
}  // namespace game
