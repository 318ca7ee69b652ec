#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// The records of the callback-style adapter below.
struct MeClass {
  std::string me;
  std::string name;
  int score = 0;
};

struct FriendsClass {
  std::string uid;
  std::string name;
  bool isAppUser = false;
  int score = 0;
};

struct InvitableFriends {
  std::string uid;
  std::string name;
  std::string url;
};

struct ScoresClass {
  std::string uid;
  std::string name;
  int score = 0;
};

struct AppRequestsClass {
  std::string reqId;
  std::string senderUid;
  std::string senderName;
  std::string message;
  std::string data;
  std::string createdTime;
};

// A second way to the social network, which answers every request at once as a device without a network
// would. The game goes through fbModule instead; this one is kept whole for a client that wants callbacks.
// An operation that answers keeps its handler first, then calls it.
class FBManager {
 public:
  template <class... Args>
  using Handler = std::function<void(Args...)>;

  bool havePublishPermissions = false;
  bool haveReadFriendPermission = false;
  bool isActiveAppDone = false;

  void Init(Handler<bool> isLoggedIn);
  void ActiveApp() {}
  void LogIn(Handler<bool, int> isLoggedIn);
  bool IsUserLogedIn() const { return false; }
  bool HaveAccessToken() const { return false; }
  bool CheckInternetConnection() const { return false; }
  void CheckPermission(Handler<bool> completionHandler = {});
  void Logout();
  void Request_Permission(Handler<bool> completionHandler);
  // Makes a new record, yet answers with none.
  void Me(Handler<const MeClass*> completionHandler);
  void GetFriend_Server(Handler<const std::vector<FriendsClass>&> completionHandler);
  void GetFriend_Score(Handler<const std::vector<FriendsClass>&> completionHandler);
  void GetInvitableFriends(Handler<const std::vector<InvitableFriends>&> completionHandler);
  void PostGraphStory(const std::string& path, const std::map<std::string, std::string>& parameters,
                      Handler<bool, const std::string&> completionHandler);
  void SetScore(int score, Handler<bool> completionHandler);
  void GetScores(Handler<const std::vector<ScoresClass>&> completionHandler);
  // Answers the wall-post handler kept before, which no operation keeps: so nobody hears.
  void FriendWallPost(const std::string& toId, const std::string& message, const std::string& link,
                      const std::string& linkName, const std::string& Image, Handler<bool> completionHandler);
  void PostDialog(const std::string& link, const std::string& linkName, const std::string& Image,
                  const std::string& message, Handler<bool> completionHandler);
  void PostDialog(const std::string& message, const std::string& link, const std::string& linkName,
                  Handler<bool> completionHandler);
  void PostDialog(const std::string& message, Handler<bool> completionHandler);
  void SendAppRequest(const std::string& title, const std::string& msg, const std::string& data,
                      const std::string& to, const std::string& excludedIds,
                      Handler<bool, const std::vector<std::string>&> completionHandler);
  void GetAppRequests(Handler<const std::vector<AppRequestsClass>&> completionHandler);
  void DeleteRequests(const std::string& requestId);
  void Log1Msg(const std::string&) {}

  // Adds the friends it does not know to its list, and raises the scores of those it does; a list of a
  // single entry changes nothing. Answers with its friends either way.
  void FriendScore(const std::vector<ScoresClass>& FriendScore_Data);

  const std::vector<FriendsClass>& friends() const { return friendsListInstance; }

 private:
  Handler<bool> initCallbackInstance;
  Handler<bool, int> loginCallbackInstance;
  Handler<bool> permissionHandler;
  Handler<bool> publishPermissionCallbackInstance;
  Handler<const MeClass*> meHandlerInstance;
  Handler<const std::vector<FriendsClass>&> friendsHandlerInstance;
  Handler<const std::vector<FriendsClass>&> allFriendsHandlerInstance;
  Handler<const std::vector<ScoresClass>&> scoresHandlerInstance;
  Handler<const std::vector<InvitableFriends>&> allInvitableFriendHandleIntance;
  Handler<bool, const std::string&> postingGraphStoryHandlerInstance;
  Handler<bool> FriendWallpostHandlerInstance;
  Handler<bool> postDialogHandlerInstance;
  Handler<bool> postScoreInstance;
  Handler<bool, const std::vector<std::string>&> sendAppReqestCallbank;
  Handler<const std::vector<AppRequestsClass>&> appReqHandlerInstance;

  std::vector<FriendsClass> friendsListInstance;
  std::vector<InvitableFriends> lstInvitableFriends;
  MeClass meInstance;
};

}  // namespace game
