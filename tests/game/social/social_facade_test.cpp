/*
 * Exercises the static state and the request log behind the social features: who may be sent what,
 * which passes count, and how often a story may be told. The log is a table in the game's
 * database, while the passes and the time of the last story are kept as preferences. Permission
 * flags are worked out when a friend's entry is built, so each test sets the log and the clock
 * first and builds the entry afterwards. Time is moved by hand, which lets the tests stand exactly
 * on a limit.
 */
#include "game/social/social_facade.h"

#include "game/shell/database.h"
#include "game/shell/database_setup.h"
#include "game/shell/time_stamps.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

class SocialFacade : public GameTest {
 protected:
  // The database is installed and opened before anything can query it. The object's name is what
  // the scripts address in "send facade".
  SocialFacade() {
    installDatabase();
    openDatabase();
    launchEmpty();
    facade = createObject("facade")->add<fbModule>();
  }

  // The values are bound and not pasted into the statement, so an id such as o'neil is stored as
  // it is. The tests use "0" for the player's own account.
  void logRequest(const char* account, const char* friendId, const char* kind, double time) {
    database().execute("INSERT INTO facebookReqData (meId, fbId, data, reqTimeStamp) VALUES (?, ?, ?, ?)",
                       {account, friendId, kind, time});
  }

  // Builds a new entry on every call, so its flags reflect the log and the clock at that moment.
  fbModule::FacebookFriendsData lookUp(const char* id) {
    fbModule::FacebookFriendsData entry;
    entry.set("3", id, "Ann");
    return entry;
  }

  Ref<fbModule> facade;
};

TEST_F(SocialFacade, AnswersTheInternetCheckAndRemembersTheKindOfARequest) {
  std::vector<bool> answers;
  fbModule::checkInternetEvent.subscribe(facade.pointer(), [&](bool online) { answers.push_back(online); });
  run("device offline \n send facade InterNetCheck \n send facade getFriendsData");
  // Two messages give one answer, and it is true although the device is offline.
  EXPECT_THAT(answers, ElementsAre(true));

  fbModule::appRequests({"1"}, "SEND", "2");
  fbModule::appRequests({"1"}, "unknown", "2");
  // A kind that is not recognised leaves the earlier one standing, so "life" survives the second
  // call.
  EXPECT_EQ(fbModule::fbDialogRequestType, "life");
}

TEST_F(SocialFacade, AllowsARequestAgainOnlyMoreThanADayAfterTheLastOfItsKind) {
  // Near this value floats lie 128 apart, so a one-second difference at the limit would vanish.
  // The times must stay doubles all the way.
  constexpr double kSent = 1'800'000'001;  // more digits than a float holds
  EXPECT_TRUE(lookUp("o'neil").canSendLife);
  EXPECT_FALSE(fbModule::FriendsData("o'neil", "Ann", false).canInviteFriend);
  // The row written last has the earlier time, and the day is counted from that one. Counted from
  // kSent + 5000, life would still be refused in the second round.
  logRequest("0", "o'neil", "life", kSent + 5000);
  logRequest("0", "o'neil", "life", kSent);
  logRequest("0", "o'neil", "invite", kSent);
  // Another account's request must not hold back this player, so asking for energy stays allowed
  // in both rounds.
  logRequest("another", "o'neil", "ask_life", kSent);

  // With 0 exactly one day has passed and the request is still refused; with 1 a second more has
  // passed and it is allowed.
  for (const int late : {0, 1}) {
    fbModule::currentFbTimestamp = kSent + kSecondsPerDay + late;
    EXPECT_EQ(lookUp("o'neil").canSendLife, late);
    EXPECT_EQ(fbModule::FriendsData("o'neil", "Ann", false).canInviteFriend, late);
    EXPECT_TRUE(lookUp("o'neil").canAskForLife);
  }
}

TEST_F(SocialFacade, ForgetsOnlyThePlayersOwnOldRequestsAndNeverAPass) {
  logRequest("0", "old", "invite", 5);
  logRequest("0", "recent", "life", fbModule::DateTimeToUnixTimestamp(deviceNow() - 23h));
  logRequest("0", "accepted", "ticket_accepted", 5);
  logRequest("0", "asked", "ticket_requested", 5);
  logRequest("another", "foreign", "invite", 5);
  // Clears the log as a side effect. Of the player's own rows only the old invite goes: the
  // 23-hour-old gift is under a day, and ticket rows stay whatever their age.
  fbModule::timeStamp();
  EXPECT_EQ(database().queryValue("SELECT group_concat(fbId) FROM facebookReqData").asText(),
            "recent,accepted,asked,foreign");
}

TEST_F(SocialFacade, CountsEveryAcceptedPassAndLogsThoseWithinReach) {
  const auto pass = [](const char* sender, int lab) {
    return fbModule::Life{.sender_uid = sender, .data = "ticket_accepted", .Lab = lab};
  };
  fbModule::currentLockedLab = 3;
  EXPECT_FALSE(fbModule::checkTicketsAcceptedCount(1));
  // Lab 4 lies beyond the locked lab 3, so this pass adds to the count but is left out of the
  // ticket list and the log. That is why "far" may still be sent a ticket and "near" may not.
  pass("far", 4).acceptRequest();
  EXPECT_FALSE(fbModule::checkTicketsAcceptedCount(2));
  pass("near", 3).acceptRequest();
  EXPECT_TRUE(fbModule::checkTicketsAcceptedCount(2));
  run("expect pref tickets far|near");
  EXPECT_THAT(fbModule::getTicketList(), ElementsAre("near"));
  EXPECT_TRUE(lookUp("far").canSendTicket && !lookUp("near").canSendTicket);
  fbModule::resetTicketCount();
  EXPECT_FALSE(fbModule::checkTicketsAcceptedCount(1));

  fbModule::appRequestsData = {pass("a", 1), pass("b", 2), pass("c", 3), {.sender_uid = "d", .data = "life"}};
  // Passes for labs 1 and 2, below the locked lab 3, are dropped. The one for lab 3 stays, and so
  // does the gift, which is no pass.
  fbModule::deleteData();
  EXPECT_THAT(fbModule::appRequestsData,
              ElementsAre(Field(&fbModule::Life::sender_uid, "c"), Field(&fbModule::Life::sender_uid, "d")));
}

TEST_F(SocialFacade, ListsFriendsDespiteMalformedTexts) {
  facade->listId = {"nine", "ten", "bad"};
  facade->listName = {"A", "B", "C"};
  facade->listScore = {"9", "10", "lots"};
  facade->AddingFriendsDataToList();
  const auto level = [](int number) { return Field(&fbModule::FacebookFriendsData::level, number); };
  // The unreadable score "lots" becomes level 0 and its friend is kept. The order is not a numeric
  // one, as 10 stands before 9.
  EXPECT_THAT(fbModule::data, ElementsAre(level(0), level(10), level(9)));
  EXPECT_EQ(removeQuotes("\"a\""), "a");
  // A lone quote is both the first and the last character, and must not be cut twice.
  EXPECT_EQ(removeQuotes("\""), "");
}

TEST_F(SocialFacade, ReadsAStoredTimeThatIsNotWhollyANumberAsNoTimeAtAll) {
  // A time in the future blocks a story if it is read at all, so a story that goes out proves that
  // the text was rejected.
  const double farAhead = fbModule::getLocalTimeStamp() + 1000;
  for (const std::string& stored : {fmt::format("{}x", farAhead), std::string("inf"), std::string("")}) {
    platform::preferences().setText("lastGraphStoryPosted", stored);
    EXPECT_TRUE(fbModule::postingSentEnergyStory("", "", "")) << stored;
  }
  platform::preferences().setText("lastGraphStoryPosted", fmt::format("{}", farAhead));
  EXPECT_FALSE(fbModule::postingSentEnergyStory("", "", ""));
}

TEST_F(SocialFacade, TellsOneStoryInEightHours) {
  run("pref lastGraphStoryPosted text unreadable");
  // The name is encoded byte by byte: ë is two bytes in UTF-8 and gives %C3%AB, the space %20 and
  // the ampersand %26. The final 1 becomes no_feed_story.
  EXPECT_THAT(fbModule::postingUnlockPowerGraphStory("Zoë & Al", "pic.png", "100%", 1).value(),
              testing::EndsWith("&og:title=Zo%C3%AB%20%26%20Al&og:image=pic.png&og:description=100%25"
                                "&no_feed_story=1"));
  // This kind goes out right after another story, so it does not wait for the eight hours. The
  // other two kinds share one wait.
  EXPECT_THAT(fbModule::postingPassAFriendStory("", "", "").value(),
              testing::HasSubstr("grimsprawl:friend&"));

  device().clock().move(8h - 1s);
  EXPECT_FALSE(fbModule::postingSentEnergyStory("", "", ""));
  EXPECT_FALSE(fbModule::postingUnlockPowerGraphStory("", "", "", 0));
  // Exactly eight hours is enough, unlike the day between requests, which must be exceeded. The
  // refused tries a second ago did not restart the wait.
  device().clock().move(1s);
  EXPECT_TRUE(fbModule::postingSentEnergyStory("", "", ""));
}

}  // namespace
}  // namespace game
