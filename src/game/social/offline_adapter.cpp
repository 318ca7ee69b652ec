/*
 * Answers social requests on the spot without touching a network: an operation typically stores
 * the caller's handler in a slot of its own, logs that there is no connection, and calls the
 * handler with false, null or a list held in memory. The friends list is the state that builds up:
 * FriendScore merges scores into it, Logout empties it, and GetFriend_Server and GetFriend_Score
 * hand it out. FriendScore answers through the slot that GetFriend_Server fills, so that call has
 * to come first for its handler to hear of new scores.
 */
#include "game/social/offline_adapter.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {
namespace {

void logOffline() { engine::logInfo("Unable To Connect To Internet"); }

void logScores(std::string_view what) {
  engine::logInfo(fmt::format("Facebook Testing :: FriendScore_Data Count :: {}", what));
}

}  // namespace

void FBManager::Init(Handler<bool> isLoggedIn) { initCallbackInstance = std::move(isLoggedIn); }

// The handler is kept but not called, so a caller must not wait here for a login result.
void FBManager::LogIn(Handler<bool, int> isLoggedIn) { loginCallbackInstance = std::move(isLoggedIn); }

void FBManager::CheckPermission(Handler<bool> completionHandler) {
  // An empty handler, which is the default argument, leaves the one kept earlier in place. Neither
  // is called; the outcome shows only in the two flags.
  if (completionHandler) permissionHandler = std::move(completionHandler);
  havePublishPermissions = true;
  haveReadFriendPermission = false;
}

void FBManager::Logout() {
  engine::logInfo(" Logout Called...");
  havePublishPermissions = false;
  haveReadFriendPermission = false;
  // Only the friends go. The kept handlers stay, so a later FriendScore still reaches the one from
  // GetFriend_Server.
  friendsListInstance.clear();
}

void FBManager::Request_Permission(Handler<bool> completionHandler) {
  publishPermissionCallbackInstance = std::move(completionHandler);
  logOffline();
  // Called without a test, and an empty std::function throws std::bad_function_call, so the caller
  // must pass a real handler.
  publishPermissionCallbackInstance(false);
}

void FBManager::Me(Handler<const MeClass*> completionHandler) {
  meHandlerInstance = std::move(completionHandler);
  meInstance = {};
  logOffline();
  // The handler has to cope with null: the freshly reset record stays inside and is not handed
  // over.
  meHandlerInstance(nullptr);
}

void FBManager::GetFriend_Server(Handler<const std::vector<FriendsClass>&> completionHandler) {
  friendsHandlerInstance = std::move(completionHandler);
  // Hands out a reference to the live list, so a receiver that wants to keep the friends must copy
  // them.
  friendsHandlerInstance(friendsListInstance);
}

void FBManager::GetFriend_Score(Handler<const std::vector<FriendsClass>&> completionHandler) {
  allFriendsHandlerInstance = std::move(completionHandler);
  logOffline();
  allFriendsHandlerInstance(friendsListInstance);
}

void FBManager::GetInvitableFriends(Handler<const std::vector<InvitableFriends>&> completionHandler) {
  allInvitableFriendHandleIntance = std::move(completionHandler);
  lstInvitableFriends.clear();
  logOffline();
  allInvitableFriendHandleIntance(lstInvitableFriends);
}

void FBManager::PostGraphStory(const std::string&, const std::map<std::string, std::string>&,
                               Handler<bool, const std::string&> completionHandler) {
  postingGraphStoryHandlerInstance = std::move(completionHandler);
}

void FBManager::SetScore(int, Handler<bool> completionHandler) {
  postScoreInstance = std::move(completionHandler);
  logOffline();
  postScoreInstance(false);
}

void FBManager::GetScores(Handler<const std::vector<ScoresClass>&> completionHandler) {
  scoresHandlerInstance = std::move(completionHandler);
  logOffline();
  // The braces make a temporary empty vector that ends with this call, so the handler must not
  // hold on to the reference.
  scoresHandlerInstance({});
}

void FBManager::FriendWallPost(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&, Handler<bool>) {
  logOffline();
  if (FriendWallpostHandlerInstance) FriendWallpostHandlerInstance(false);
}

void FBManager::PostDialog(const std::string& link, const std::string&, const std::string&,
                           const std::string&, Handler<bool> completionHandler) {
  // The number of arguments picks the overload: only the first text and the handler travel on to
  // the two-argument form.
  PostDialog(link, std::move(completionHandler));
}

void FBManager::PostDialog(const std::string& message, const std::string&, const std::string&,
                           Handler<bool> completionHandler) {
  PostDialog(message, std::move(completionHandler));
}

void FBManager::PostDialog(const std::string&, Handler<bool> completionHandler) {
  logOffline();
  // Leaving before the assignment keeps an earlier dialog handler in its slot, uncalled.
  if (!completionHandler) return;
  postDialogHandlerInstance = std::move(completionHandler);
  postDialogHandlerInstance(false);
}

void FBManager::SendAppRequest(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&,
                               Handler<bool, const std::vector<std::string>&> completionHandler) {
  sendAppReqestCallbank = std::move(completionHandler);
  logOffline();
  sendAppReqestCallbank(false, {});
}

void FBManager::GetAppRequests(Handler<const std::vector<AppRequestsClass>&> completionHandler) {
  appReqHandlerInstance = std::move(completionHandler);
  logOffline();
  appReqHandlerInstance({});
}

void FBManager::DeleteRequests(const std::string&) { logOffline(); }

void FBManager::FriendScore(const std::vector<ScoresClass>& FriendScore_Data) {
  if (FriendScore_Data.size() > 1) {
    for (const ScoresClass& entry : FriendScore_Data) {
      logScores(fmt::format("{} :: {}", entry.name, entry.score));
      // Searched afresh for each entry, because push_back can invalidate iterators. A uid repeated
      // in the same data therefore finds the friend just added.
      const auto known = std::ranges::find(friendsListInstance, entry.uid, &FriendsClass::uid);
      if (known == friendsListInstance.end()) {
        friendsListInstance.push_back({entry.uid, entry.name, true, entry.score});
      } else {
        // A score never drops: 40 stays 40 when 25 comes in, and becomes 60 when 60 does. The
        // stored name is left as it was.
        known->score = std::max(known->score, entry.score);
      }
    }
    logScores(fmt::format("{} :: {}", friendsListInstance.size(), FriendScore_Data.size()));
  }
  if (friendsHandlerInstance) friendsHandlerInstance(friendsListInstance);
}

}  // namespace game
