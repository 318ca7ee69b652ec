#include "game/social/offline_adapter.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST(OfflineAdapter, AnswersEveryRequestAtOnceAsIfOffline) {
  FBManager manager;
  std::vector<std::string> answers;
  manager.Me([&](const MeClass* me) { answers.push_back(me ? "me" : "nobody"); });
  manager.SetScore(5, [&](bool done) { answers.push_back(done ? "set" : "not set"); });
  manager.SendAppRequest("t", "m", "d", "1", "", [&](bool sent, const std::vector<std::string>& to) {
    answers.push_back(sent || !to.empty() ? "sent" : "not sent");
  });
  manager.PostDialog("m", "l", "n", [&](bool done) { answers.push_back(done ? "posted" : "not posted"); });
  manager.PostDialog("m", {});  // no handler, no answer
  // Init takes a handler but does not call it, which is why "init" is missing from the four
  // answers expected below.
  manager.Init([&](bool) { answers.push_back("init"); });
  EXPECT_THAT(answers, ElementsAre("nobody", "not set", "not sent", "not posted"));

  manager.CheckPermission();
  // Asking for permissions grants publishing but not reading friends, even though nobody is logged
  // in.
  EXPECT_TRUE(manager.havePublishPermissions && !manager.haveReadFriendPermission);
  EXPECT_FALSE(manager.IsUserLogedIn() || manager.HaveAccessToken() || manager.CheckInternetConnection());
}

TEST(OfflineAdapter, MergesScoresOnlyFromAListOfSeveral) {
  FBManager manager;
  std::vector<std::size_t> heard;
  manager.GetFriend_Server(
      [&](const std::vector<FriendsClass>& friends) { heard.push_back(friends.size()); });

  // A list with a single entry is not merged, so the friends stay empty.
  manager.FriendScore({{"a", "Ann", 30}});
  EXPECT_THAT(manager.friends(), IsEmpty());
  manager.FriendScore({{"a", "Ann", 30}, {"b", "Bo", 10}});
  manager.FriendScore({{"a", "Ann", 20}, {"b", "Bo", 15}});
  const auto score = [](int value) { return Field(&FriendsClass::score, value); };
  // The higher score wins for each id: Ann keeps 30 against 20, and Bo rises from 10 to 15.
  EXPECT_THAT(manager.friends(), ElementsAre(score(30), score(15)));
  EXPECT_TRUE(manager.friends()[0].isAppUser);
  // The handler stays registered. Four sizes fit one answer on registering and one for each of the
  // three FriendScore calls, the one that merged nothing included.
  EXPECT_THAT(heard, ElementsAre(0, 0, 2, 2));

  manager.Logout();
  EXPECT_THAT(manager.friends(), IsEmpty());
}

}  // namespace
}  // namespace game
