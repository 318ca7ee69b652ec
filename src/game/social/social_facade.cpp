/*
 * Hands requests and stories to the client while one is set, and drops them otherwise. Friends
 * take another path: the three parallel lists are filled first, then AddingFriendsDataToList()
 * rebuilds data from them. Messages that a client would have to answer are ignored or answered on
 * the spot.
 */
#include "game/social/social_facade.h"

#include <algorithm>

#include "game/shell/app_hub.h"

namespace game {
namespace {

constexpr std::string_view kNoLevel = "-1";

constexpr std::pair<std::string_view, const char*> kRequestKinds[]{
    {"send", fbModule::kEnergySent},
    {"ask", fbModule::kEnergyAsked},
    {"invite", fbModule::kInvite},
    {"ticket_requested", fbModule::kPassAsked},
    {"ticket_accepted", fbModule::kPassAccepted},
};

}  // namespace

REGISTER_COMPONENT(fbModule);

std::vector<fbModule::FacebookFriendsData> fbModule::data;
std::vector<fbModule::FriendsData> fbModule::listInviteData;
std::vector<fbModule::Life> fbModule::appRequestsData;

fbModule::fbModule() {
  // Answers yes at once, without looking at the connection.
  listen("InterNetCheck", [] { checkInternetEvent.raise(true); });
  // There is no client to start or to ask.
  listen("initializeFacebook", [] {});
  listen("getFriendsData", [] {});
}

void fbModule::onEnable() { createRequestLog(); }

void fbModule::appRequests(const std::vector<std::string>& ids, std::string_view type, std::string_view Lab,
                           const std::vector<std::string>& excludeList) {
  // The table's words are lower case, so "Send" matches too and becomes "life". The kind is stored
  // before the call because a client may answer inside it.
  for (const auto& [word, kind] : kRequestKinds) {
    if (word == toLower(type)) fbDialogRequestType = kind;
  }
  if (client) client->appRequests(ids, fbDialogRequestType, Lab, excludeList);
}

void fbModule::postHighScore(std::string_view message, std::string_view link, std::string_view linkName,
                             std::string_view linkToImage, std::string_view caption) {
  PostScoreMessage = true;
  if (client) client->postHighScore(message, link, linkName, linkToImage, caption);
}

void fbModule::bragFriends(std::string_view link, std::string_view linkName, std::string_view pictureUrl,
                           std::string_view message) {
  if (client) client->bragFriends(link, linkName, pictureUrl, message);
}

void fbModule::postLevel(int) {}

void fbModule::pageLiked(std::string_view) { graphRequestEvent.raise(false, "pageLike"); }

void fbModule::AddingFriendsDataToList() const {
  data.clear();
  // The lists must be equally long: at() throws if an id has no score or name.
  for (std::size_t i = 0; i < listId.size(); ++i) {
    const bool hasLevel = listScore.at(i) != kNoLevel;
    // While the player is listed, friends without a level stay in as well; otherwise both are left
    // out.
    if (!currentUserInfo && (listId[i] == me || !hasLevel)) continue;

    FacebookFriendsData& entry = data.emplace_back();
    entry.set(listScore[i], listId[i], listName.at(i));
    entry.isImageLoaded = hasLevel && oldTexture.contains(entry.id);
    if (entry.isImageLoaded) entry.photoTexture = oldTexture[entry.id];
  }
  // As text, so 10 comes before 9. The screens sort their own lists.
  std::ranges::stable_sort(data, {}, [](const auto& entry) { return std::to_string(entry.level); });
}

void refreshFriendsIfLoggedIn() {
  if (s_mainCamera::isInternetAvailable() && fbModule::userLoggedIn()) send(mainCamera(), "getFriendsData");
}

std::string_view removeQuotes(std::string_view text) {
  // The characters dropped are not checked to be quotes. The result points into the caller's text
  // and must not outlive it.
  return text.size() < 2 ? "" : text.substr(1, text.size() - 2);
}

}  // namespace game
