#pragma once

#include <string>
#include <vector>

#include "game/common.h"
#include "platform/clock.h"

namespace game {

// The one row of the player's segment, column by column.
struct user_Category {
  int category_id = 0;
  int shopVisit = 0;     // shop openings
  int naturalVisit = 0;  // of them, those the player chose
  int definedVisit = 0;  // of them, those a price sent the player to
  int purchase_count = 0;
  int inappTap_count = 0;
  int userType = 0;         // see UserType
  int very_interested = 0;  // times a shortage sent the player to a shop
  int loyal = 0;            // 2 for a player far along when the segment was first kept
  // Raised at each opening of that shop, but never saved.
  int offerShop_Count = 0;
  int coinsShop_Count = 0;
  int gemsShop_Count = 0;
  int zombiesShop_Count = 0;
};

// How the player behaves around the shops: visits, packs taken and what kind of buyer, kept in the database
// with a history of every pack credited.
class s_userCategory : public Behaviour {
 public:
  enum UserType { kNoType = 0, kRegular = 1, kShark = 2, kWhales = 3 };

  static inline std::vector<user_Category> mlist_userCategory;  // element 0 is the player's
  static inline int daysCount = 0;                              // of the last pack recorded
  static inline int multiplier = 0;                             // days added to every time stamp

  void onEnable() override;

  static void getUserData();
  // Works out the category from the counters, and saves them.
  static void setUserCategory();
  static void updateUserCategory();
  static void updateInappHistory(const std::string& inapp_Id, const std::string& inapp_Type,
                                 double inapp_price, const std::string& inapp_Result);
  static std::string GetCategory(int id);
  // Once per install, for a player who played before the segment was kept.
  static void setExisting_userCategory();

  // What a shop does when it opens, and when it credits a pack; a pack raises the user type to at least
  // `userType`.
  static void countShopVisit();
  static void recordPurchase(const std::string& productId, const std::string& kind, double price,
                             int userType);

  // Seconds since 08:00 UTC on 1 January 1970, so only to be compared with other such stamps.
  static std::string getUnixTimeStamp();
  static platform::LocalTime UnixTimeStampToDateTime(double unixTimeStamp);

  static user_Category& record() { return mlist_userCategory.at(0); }
};

}  // namespace game
