/*
 * Sends requests through h_FBLoadData to a fake client and checks what was asked for, who was left
 * out, and whether the flow is free again afterwards. The flags on the frame act as locks: one
 * left set would block the next request, so several tests send twice or check the flags. Friends,
 * names and the log are shared static state that each test fills before it sends.
 */
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/preference.h"
#include "game/social/social_data.h"
#include "support/game_test.h"
#include "support/social_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialRequests : public GameTest {
 protected:
  // Progress is set before the launch so that the map starts with it, and the frame is fetched
  // only after the launch. The client is a member and already exists by then, so the player is
  // logged in from the start.
  SocialRequests() {
    progress(40);  // labs 1 and 2 open, 3 locked
    launchToMap();
    frame = h_FBLoadData::instance();
  }

  // Through the connecting overlay, as a logged-in player's buttons go.
  void request(const char* message) { run(fmt::format("send menu {} \n wait 0.5", message)); }

  FakeSocialClient client;
  Ref<h_FBLoadData> frame;
};

TEST_F(SocialRequests, LeaveOutFriendsAskedTodayWhateverTheirNamesHold) {
  // Logs an earlier request for energy to the first friend, which is what must put that friend
  // among the excluded.
  database().execute("INSERT INTO facebookReqData (meId, fbId, data, reqTimeStamp) VALUES (?, ?, ?, ?)",
                     {fbModule::me, kAwkwardName, fbModule::kEnergyAsked, 5.0});
  fbModule::data = {madeUpFriend(kAwkwardName, "Ann", 3), madeUpFriend("bo", "Bo", 2)};
  fbModule::meName = kAwkwardName;

  request("FB_Ask_For_Energy");
  ASSERT_EQ(client.requests.size(), 1u);
  EXPECT_EQ(client.requests[0].kind, "ask_life");
  EXPECT_THAT(client.requests[0].excluded, ElementsAre(kAwkwardName));
  EXPECT_EQ(fbModule::inviteFriendsMessage,
            std::string(kAwkwardName) + " Has Asked For Energy To Continue Playing.");
  // The answer ends the dialog: the overlay goes and the flow may start again.
  run("expect no object FB_Loading_Black");
  EXPECT_FALSE(frame->isAskForEnergy || frame->isSendAsklife || frame->isCloseTap);
  // The log still holds just the row inserted above: this answer added none.
  EXPECT_EQ(database().queryValue("SELECT group_concat(fbId) FROM facebookReqData").asText(), kAwkwardName);

  request("FB_Ticket_Req");
  EXPECT_EQ(client.requests[1].kind, "ticket_requested");
  EXPECT_EQ(client.requests[1].lab, "3");
  // The log is judged by kind, so having been asked for energy does not exclude a friend from a
  // ticket request.
  EXPECT_THAT(client.requests[1].excluded, IsEmpty());
  EXPECT_EQ(fbModule::inviteFriendsTitle, "I need Your Help To Unlock Lab 3 In Grimsprawl");
}

TEST_F(SocialRequests, InviteByTheFirstWordOfTheNameAndPayNoBonus) {
  const double coins = s_mainCamera::Coins;
  // The name "0" gives "I Have"; otherwise the text up to the first space is used, so "Zoë & Al"
  // becomes "Zoë Has".
  for (const auto& [name, message] :
       {std::pair{"0", "I Have"}, {"Zoë & Al", "Zoë Has"}, {kAwkwardName, "Bo\"b Has"}}) {
    fbModule::meName = name;
    run("send menu Facebook_BtnInvite \n wait 0.5");
    EXPECT_EQ(fbModule::inviteFriendsMessage,
              std::string(message) + " Invited You To Play Grimsprawl - An Exciting Zombie Killing Game.");
  }
  // Three requests from three rounds show that each answer released the invite for the next.
  EXPECT_EQ(client.requests.size(), 3u);
  EXPECT_EQ(s_mainCamera::Coins, coins);
  EXPECT_FALSE(frame->isInviteFriend || frame->isSendInviteFrined);
}

TEST_F(SocialRequests, SendEnergyOnlyToRowsThatMayHaveItAndMarkThem) {
  // The second number is the row's state: 1 may still be sent energy, 3 already has it.
  frame->listFriendData = {{0, 1, kAwkwardName, kAwkwardName}, {1, 3, "sent", "Sent"}, {2, 1, "cy", "Cy"}};
  frame->Facebook_Touch("FB_SendContainer_1");  // already sent
  // The suffix must be the number of an existing row: "x" is no number and 9 is past the end, so
  // neither touch sends anything.
  frame->Facebook_Touch("FB_SendContainer_x");
  frame->Facebook_Touch("FB_SendContainer_9");
  EXPECT_THAT(client.requests, IsEmpty());

  // -1 stands for every row that may still have energy, here the first and the third, and they
  // share one request.
  frame->Facebook_SendEnergy(-1);
  ASSERT_EQ(client.requests.size(), 1u);
  EXPECT_THAT(client.requests[0].ids, ElementsAre(kAwkwardName, "cy"));
  EXPECT_EQ(client.requests[0].kind, "life");
  // Counts the sending and not the friends: two recipients, one count.
  EXPECT_EQ(frame->CountSendLife, 1);
  for (const auto& row : frame->listFriendData) EXPECT_EQ(row.Id, 3) << row.friendName;
  // The story of the gift went out, so the next waits eight hours.
  EXPECT_FALSE(fbModule::postingSentEnergyStory("", "", ""));

  // All rows are now in state 3, so there is nobody left to send to and no empty request goes out.
  frame->Facebook_SendEnergy(-1);
  EXPECT_EQ(client.requests.size(), 1u);

  // A friend's name in a story's link is encoded.
  run("pref lastGraphStoryPosted text 0");
  EXPECT_THAT(fbModule::postingPassAFriendStory(kAwkwardName, "pic.png", "Beat that!").value(),
              testing::HasSubstr("og:title=Bo%22b%20O%27Neil%20%26%20Co%27%29%3B%20DROP%20TABLE"));
}

TEST_F(SocialRequests, TheSendButtonOfAnOpenAskAsksForEnergy) {
  const ObjectRef button = instantiate("ui/button");
  button->setName("FB_Btn_SendEnergy");
  button->setPosition({0, 0, -12});
  // This flag decides what the shared button does: while an ask is open, the tap asks for energy
  // and does not send it.
  frame->isAskForEnergy = true;
  tap("FB_Btn_SendEnergy");
  wait(0.1);
  ASSERT_EQ(client.requests.size(), 1u);
  EXPECT_EQ(client.requests[0].kind, "ask_life");
}

TEST_F(SocialRequests, AFailedAnswerReleasesEveryLockAndTheLabPass) {
  // A false answer is a failure that does arrive, and it has to undo the same locks as a success.
  client.answer = false;
  request("FB_Ticket_Req");
  ASSERT_EQ(client.requests.size(), 1u);
  run("expect no object FB_Loading_Black");
  EXPECT_FALSE(frame->isTicketReq || frame->isTicketReqOpen || frame->isLabpass || frame->isCloseTap);
  request("FB_Ticket_Req");
  // The second request gets through only if no lock was left behind by the first.
  EXPECT_EQ(client.requests.size(), 2u);
}

}  // namespace
}  // namespace game
