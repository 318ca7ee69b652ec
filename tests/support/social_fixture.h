#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/social/social_facade.h"

// A stand-in for a social-network client: while it exists the player is logged in. It records what the
// facade sends, and answers each request at once with `answer`, or not at all when that is empty.
class FakeSocialClient : public game::SocialClient {
 public:
  struct Request {
    std::vector<std::string> ids;
    std::string kind;
    std::string lab;
    std::vector<std::string> excluded;
  };
  struct Post {
    std::string link, name, picture, message;
  };

  std::optional<bool> answer = true;
  std::vector<Request> requests;
  std::vector<Post> brags;
  std::vector<Post> highScores;

  FakeSocialClient() { game::fbModule::client = this; }
  ~FakeSocialClient() override { game::fbModule::client = nullptr; }

  void appRequests(const std::vector<std::string>& ids, std::string_view kind, std::string_view lab,
                   const std::vector<std::string>& excludeList) override {
    requests.push_back({ids, std::string(kind), std::string(lab), excludeList});
    if (answer) game::fbModule::appRequestsEvent.raise(*answer, "");
  }
  void bragFriends(std::string_view link, std::string_view linkName, std::string_view pictureUrl,
                   std::string_view message) override {
    brags.push_back(
        {std::string(link), std::string(linkName), std::string(pictureUrl), std::string(message)});
    if (answer) game::fbModule::appRequestsEvent.raise(*answer, "");
  }
  void postHighScore(std::string_view message, std::string_view link, std::string_view linkName,
                     std::string_view linkToImage, std::string_view caption) override {
    highScores.push_back({std::string(link), std::string(linkName), std::string(linkToImage),
                          std::string(message) + "|" + std::string(caption)});
    if (answer) game::fbModule::graphRequestEvent.raise(*answer, "highScore");
  }
};

// Made-up friends, some with names that would break a statement or a link if pasted into one.
inline game::fbModule::FacebookFriendsData madeUpFriend(std::string id, std::string name, int level) {
  game::fbModule::FacebookFriendsData entry;
  entry.set(std::to_string(level), std::move(id), std::move(name));
  return entry;
}

inline constexpr const char* kAwkwardName = "Bo\"b O'Neil & Co'); DROP TABLE facebookReqData;--";
