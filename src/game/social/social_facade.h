#pragma once

#include <map>
#include <optional>

#include "game/common.h"
#include "platform/clock.h"

namespace game {

// What a client of the social network would do for the facade. The game has none; a stand-in (the tests
// have one) logs the player in by being there, and hears what the facade would send. It may answer at once,
// through the facade's events, as a client answers inside the call.
class SocialClient {
 public:
  virtual ~SocialClient() = default;
  virtual void appRequests(const std::vector<std::string>& ids, std::string_view kind, std::string_view lab,
                           const std::vector<std::string>& excludeList) = 0;
  virtual void bragFriends(std::string_view link, std::string_view linkName, std::string_view pictureUrl,
                           std::string_view message) = 0;
  virtual void postHighScore(std::string_view message, std::string_view link, std::string_view linkName,
                             std::string_view linkToImage, std::string_view caption) = 0;
};

// The gateway to the social network. The game has no client for one, so nobody is ever logged in, the lists
// stay empty and nothing is sent. What does work is local: the lab passes, the request log that allows one
// request of a kind per friend and day, and the throttle on stories.
class fbModule : public Behaviour {
 public:
  // The kinds of request, as they are sent and logged.
  static constexpr const char* kEnergySent = "life";
  static constexpr const char* kEnergyAsked = "ask_life";
  static constexpr const char* kInvite = "invite";
  static constexpr const char* kPassAsked = "ticket_requested";
  static constexpr const char* kPassAccepted = "ticket_accepted";

  static constexpr double hours = 86400;  // the wait between two requests, in seconds

  // A friend who plays.
  struct FacebookFriendsData {
    int level = 0;
    std::string id;
    std::string name;
    std::string photoTexture;  // the name of a sprite
    bool isImageLoaded = false;
    bool canSendLife = true;
    bool canAskForLife = true;
    bool canSendTicket = true;

    // Also looks up in the log what may be sent. A score that is no number is level 0.
    void set(std::string_view score, std::string friendId, std::string friendName);
  };

  // A friend who could be invited.
  struct FriendsData {
    // Looks up in the log what may be sent.
    FriendsData(std::string uid, std::string name, bool appInstalled);

    std::string friendUid;
    std::string friendName;
    bool canInviteFriend;
    bool canSendTicket;
    bool isAppInstalled;
  };

  // A request received from a friend.
  struct Life {
    std::string request_id;
    std::string sender_uid;
    std::string data;  // its kind
    std::string SenderName;
    std::string message;
    std::string createdTime;
    std::string requestType;
    int Lab = 0;

    // Counts as a lab pass, and is logged as one if it is a pass for a lab within reach.
    void acceptRequest() const;
    void deleteRequest() const {}  // a client would delete it on the network
  };

  static std::vector<FacebookFriendsData> data;
  static std::vector<FriendsData> listInviteData;
  static std::vector<Life> appRequestsData;
  static inline std::map<std::string, std::string> oldTexture;  // photos already fetched, by friend id

  // The player, as the network knows them.
  static inline std::string me = "0";
  static inline std::string meName = "You";
  static inline std::string meScore = "0";
  static inline bool currentUserInfo = true;  // `data` lists the player too

  // Of the next request dialog, and the kind of the last.
  static inline std::string inviteFriendsTitle = " ";
  static inline std::string inviteFriendsMessage = " ";
  static inline std::string fbDialogRequestType;

  static inline double currentFbTimestamp = 0;  // Unix time, as of the last timeStamp()
  static inline int currentLockedLab = 0;       // the first lab still locked
  static inline bool PostScoreMessage = false;

  // Whether it succeeded, and what it was about.
  static inline Event<bool, std::string> loginEvent;
  static inline Event<bool, std::string> appRequestsEvent;
  static inline Event<bool, std::string> graphRequestEvent;  // "friendsData", "highScore" or "appRequest"
  static inline Event<bool> checkInternetEvent;              // answers the message "InterNetCheck"
  static inline Event<int> sentRequestCountEvent;
  static inline Event<> reauthorizationFailedEvent;
  static inline Event<> reauthorizationSucceededEvent;

  fbModule();
  void onEnable() override;

  static inline SocialClient* client = nullptr;  // none in the game
  static bool userLoggedIn() { return client != nullptr; }

  // What a client would send. `type` is "send", "ask", "invite", "ticket_requested" or "ticket_accepted".
  static void appRequests(const std::vector<std::string>& ids, std::string_view type, std::string_view Lab,
                          const std::vector<std::string>& excludeList = {});
  static void postHighScore(std::string_view message, std::string_view link, std::string_view linkName,
                            std::string_view linkToImage, std::string_view caption);
  static void bragFriends(std::string_view link, std::string_view linkName, std::string_view pictureUrl,
                          std::string_view message);
  static void postLevel(int level);
  static void pageLiked(std::string_view pageId);

  // What a client would receive: the friends, in parallel lists. A score of "-1" means no level.
  std::vector<std::string> listScore;
  std::vector<std::string> listId;
  std::vector<std::string> listName;
  // Builds `data` from them.
  void AddingFriendsDataToList() const;

  // Lab passes.
  static bool checkTicketsAcceptedCount(int num);  // at least that many
  static void resetTicketCount();
  static void acceptTicket(const Life& ticketAccepted);
  static std::vector<std::string> getTicketList();  // their senders, from the log
  static std::vector<FriendsData> alreadyAcceptedList();
  static void deleteData();  // drops received passes for labs already open

  // Brings currentFbTimestamp up to date, and forgets the requests whose wait is over.
  static void timeStamp();
  static double DateTimeToUnixTimestamp(platform::Instant dateTime);

  // One story is allowed every eight hours. Those that build a story return its address, or nothing while
  // the throttle is closed. All close it but the one about a power, so that several can be told together.
  using Story = std::optional<std::string>;
  static void postingGraphStory(std::string_view title, std::string_view imgPath,
                                std::string_view description, int checkCode);
  static Story postingPassAFriendStory(std::string_view title, std::string_view imgPath,
                                       std::string_view description);
  static Story postingSentEnergyStory(std::string_view title, std::string_view imgPath,
                                      std::string_view description);
  static Story postingUnlockPowerGraphStory(std::string_view title, std::string_view imgPath,
                                            std::string_view description, int noFeedStory);
  static void settingTimeStamp();     // closes the throttle
  static double getLocalTimeStamp();  // the throttle's clock, in seconds

 private:
  static void createRequestLog();
};

// For the result panels' close: a logged-in player's friends may have moved on meanwhile.
void refreshFriendsIfLoggedIn();

// The text without its first and last character.
std::string_view removeQuotes(std::string_view text);

}  // namespace game
