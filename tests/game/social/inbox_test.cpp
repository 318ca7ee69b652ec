/*
 * Opens the social inbox with made-up requests, taps its rows and checks the texts, energy, passes
 * and requests that follow. Each test fills the static list in fbModule, and the screen then works
 * from its own list in h_FB_Email, which shrinks as rows are dealt with. A fake client stands for
 * the network and decides whether an answer comes. The waits matter, because rows leave and move
 * up over time and buttons are found by their present row number.
 */
#include "game/social/inbox.h"

#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/social/list_scroller.h"
#include "game/ui/presenter.h"
#include "support/game_test.h"
#include "support/social_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The sender's uid is derived from the id, so request "2" comes from "uid-2", the value a later
// test expects as the recipient. The lab matters only for the ticket kinds.
fbModule::Life request(std::string id, std::string kind, std::string sender, int lab = 0) {
  return {.request_id = id,
          .sender_uid = "uid-" + id,
          .data = std::move(kind),
          .SenderName = std::move(sender),
          .Lab = lab};
}

class Inbox : public GameTest {
 protected:
  // The client is held in an optional so that a test can drop it and so play a logged-out player.
  Inbox() {
    launchToMap();
    client.emplace();
  }

  // The list must be in place before the screen is created, and the wait lets the screen settle
  // before a test taps it.
  void open(std::vector<fbModule::Life> requests) {
    fbModule::appRequestsData = std::move(requests);
    const ObjectRef inbox = instantiate("FB_Prefeb/FB_EmailList");
    openSocialScreen(inbox);
    wait(2.5);
  }
  Ref<scroller_FB> scroller() { return find("FriendMoveContainer")->get<scroller_FB>(); }
  // Dereferences the screen's own list, so call it only after open().
  std::size_t shown() const { return h_FB_Email::appRequestsDataOff->size(); }

  std::optional<FakeSocialClient> client;
};

TEST_F(Inbox, ShowsNoMessagesForAnEmptyListAndScrollsFromTheFifthRow) {
  open({});
  run("expect text \"There Are No Messages!\" \n expect no object FriendMoveContainer");
  run("tap btn_FB_Email_Close \n wait 1.5 \n expect no object FB_EmailList");

  open({request("1", "life", "Ann"), request("2", "ask_life", "Bo"), request("3", "ticket_accepted", "Cy", 3),
        request("4", "ticket_requested", "Di", 4)});
  run("expect text \"You've Got An Energy From Ann.\" \n expect text \"Bo Has Asked For An Energy To "
      "Continue "
      "Playing.\" \n expect text \"You've Got A Lab Pass For Lab 3 From Cy.\" \n expect text \"Di Has Asked "
      "For "
      "Your Help To Unlock Lab 4.\"");
  // Four rows fit without scrolling; the fifth, below, switches it on.
  EXPECT_FALSE(scroller()->allow_scroll);
  run("back \n wait 1.5");

  // Five copies of one request, same id included, still count as five rows.
  std::vector<fbModule::Life> five(5, request("5", "life", "Ed"));
  open(five);
  EXPECT_TRUE(scroller()->allow_scroll);
  EXPECT_FLOAT_EQ(scroller()->limit(), 7.9f);
  run("drag 0 -2 0 0 1 \n wait 2");
  EXPECT_GT(scroller()->position().y, 1);
  run("drag 0 -3 0 4 0.1 \n wait 3");  // a flick past the end comes back short of it
  // The limit is 7.9, and the list comes to rest 0.2 before it, at 7.7.
  EXPECT_NEAR(scroller()->position().y, 7.7f, 0.01f);
}

TEST_F(Inbox, AcceptingAGiftAddsAPointBelowFullAndMarksTheRowDone) {
  // One point below full leaves room for exactly one gift, so the second gift shows what happens
  // at the cap.
  s_mainCamera::energy = s_mainCamera::FullEnergy - 1;
  open({request("1", "life", "Ann"), request("2", "life", "Bo"), request("3", "life", "Cy")});
  run("tap FBEmailBtn_0 \n wait 1.05");
  EXPECT_EQ(s_mainCamera::energy, s_mainCamera::FullEnergy);
  // The finished row is found under deleteContainer while it is on its way out. Checking after the
  // longer wait would miss the mark.
  run("expect object deleteContainer/FBEmailBtn_0/FB_Done \n wait 1.5");
  // Rows are renumbered once one has gone, so button 0 is now Bo's, and further down Cy's.
  run("tap FBEmailBtn_0 \n wait 2.5");  // at full energy the gift is used up
  EXPECT_EQ(s_mainCamera::energy, s_mainCamera::FullEnergy);
  // The close button drops a row without accepting it, so no done mark may appear.
  run("tap FBEmailClo_0 \n wait 1.05 \n expect no object FB_Done \n wait 1.5");
  run("expect text \"There Are No Messages!\"");
  EXPECT_EQ(shown(), 0u);
}

TEST_F(Inbox, AnAnswerThatNeverComesGivesTheInboxBackAndKeepsTheRow) {
  fbModule::me = "me-1";
  // An empty answer means that none ever arrives, which differs from false, a failed one.
  client->answer.reset();
  open({request("1", "ask_life", "Ann"), request("2", "ask_life", "Bo")});
  run("tap FBEmailBtn_1 \n wait 0.5");
  ASSERT_EQ(client->requests.size(), 1u);
  EXPECT_THAT(client->requests[0].ids, ElementsAre("uid-2"));
  // Accepting a request for energy sends energy back, so the outgoing kind is "life" and not
  // "ask_life".
  EXPECT_EQ(client->requests[0].kind, "life");
  // The player's own entry is missing, so the name the network gave stands in.
  EXPECT_EQ(fbModule::inviteFriendsMessage,
            "You Sent You An Energy In Grimsprawl! Have Fun & Kill More Zombies.");
  // Half a second without an answer is enough for the list to take touches again, while both rows
  // stay for another try.
  EXPECT_TRUE(scroller_FB::startTouch);
  EXPECT_EQ(shown(), 2u);

  client->answer = true;
  // An entry whose id equals fbModule::me supplies the player's name, so the message now starts
  // with "Mo" instead of "You".
  fbModule::data = {madeUpFriend("me-1", "Mo", 4)};
  run("tap FBEmailBtn_1 \n wait 2.5");
  EXPECT_EQ(fbModule::inviteFriendsMessage,
            "Mo Sent You An Energy In Grimsprawl! Have Fun & Kill More Zombies.");
  EXPECT_THAT(*h_FB_Email::appRequestsDataOff, ElementsAre(Field(&fbModule::Life::SenderName, "Ann")));
  run("tap FBEmailBtn_0 \n wait 0.2");  // takes taps again
  // The unanswered tap, the answered one and this last one make three requests.
  EXPECT_EQ(client->requests.size(), 3u);
}

TEST_F(Inbox, OneAcceptedPassClearsEveryPassRowAndTheCloseOpensTheLab) {
  fbModule::currentLockedLab = 3;
  open({request("1", "ticket_accepted", kAwkwardName, 2), request("2", "life", "Bo"),
        request("3", "ticket_accepted", "Cy", 2)});
  // Set after opening, in the list the screen works from, because request() can only build ids of
  // the form "uid-1".
  h_FB_Email::appRequestsDataOff->at(0).sender_uid = kAwkwardName;
  run("tap FBEmailBtn_0 \n wait 4");
  // Only the first pass was tapped, yet Cy's pass for the same lab goes too. Bo's energy is
  // another kind and stays.
  EXPECT_THAT(*h_FB_Email::appRequestsDataOff, ElementsAre(Field(&fbModule::Life::SenderName, "Bo")));
  EXPECT_EQ(database().queryValue("SELECT fbId FROM facebookReqData").asText(), kAwkwardName);
  // The backslash before the inner quote is for the script, whose quoted argument would otherwise
  // end there. The stored name holds the quote alone.
  run(fmt::format("expect pref tickets \"{}\"",
                  std::string("Bo\\\"b O'Neil & Co'); DROP TABLE facebookReqData;--")));

  run("tap btn_FB_Email_Close \n wait 1.5 \n expect no pref tickets");
}

TEST_F(Inbox, LoggedOutEveryRowTapOpensTheLoginNote) {
  if (!findComponentKind("s_loginFailed")) GTEST_SKIP() << "the login notes are not part of this build";
  // Dropping the client before the screen opens makes the player logged out.
  client.reset();
  open({request("1", "life", "Ann")});
  run("tap FBEmailBtn_0 \n wait 1 \n expect text \"Note!\"");
  // The tap used nothing up: the gift is still there after a login.
  EXPECT_EQ(shown(), 1u);
}

}  // namespace
}  // namespace game
