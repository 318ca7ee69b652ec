#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/common.h"

namespace game {

// One day of the log of shop visits.
struct averageCount {
  std::string timeStamp;  // when the day began, or "0" for a day not yet reached
  std::string condition;  // the rule the log was begun for
  int shopNaturally = 0;  // openings the player chose
  int shopDefined = 0;
};

// A discounted pack: offer ids count the packs of a group from its last slot.
struct offer_discount {
  int id = 0;
  int discount = 0;  // per cent
};

// Offers by the player's segment. It keeps a log of the shop visits the player chose, day by day, across
// launches. Its rules decide an offer and its discounts; nothing in the game asks them yet, so no offer is
// ever shown.
class s_newOffers : public Behaviour {
 public:
  static inline std::optional<std::vector<averageCount>> mlist_timeStamp;  // newest day first
  static inline std::optional<std::vector<offer_discount>> mlistOffer_CoinGems;
  static inline std::optional<std::vector<offer_discount>> mlistOffer_Zombies;
  static inline std::string weeklyOfferDiscount;
  static inline std::string clickedOfferDiscount;

  static constexpr double seconds_24Hours = 86400;

  void onEnable() override;
  void onAppPause() override { saveLog(); }
  void onAppResume() override { loadLog(); }
  void onAppQuit() override { saveLog(); }

  // Reads a stored log; a malformed entry ends it.
  static void GetStringData(const std::string& prefsValue, int daysCount);
  static std::string SetStringValue();
  // A shop opening that the player chose counts for today.
  static void countNaturalVisit();
  // The shops credit a pack: a pending offer is dropped unless it is a big buyer's.
  static void forgetClickedOffer();

  // The rules.
  static void CreateList(const std::string& condition, int daysCount);
  // Decides the offer for the player's segment, and returns its name, or "".
  static std::string CheckShopConditions();
  static void CheckGameLaunchConditions(int ToCheckOffer);
  // Fills the discount lists for the offer named in "offerActivated".
  static void setoffers(const std::string& offer_string);
  static void sendFlurryLog(const std::string&, const std::string&, const std::string&) {}
  // Open the discounted twin of a shop: the coins-and-gems shop on `inappValue`'s page, or, with 0 while the
  // zombie-pack shop is open, that one.
  static void setWeeklyOffer(int inappValue, const std::string& offer);
  // The same for an offer tapped on a screen: "Coins", "Gems", "Coins-Launch", "Gems-Launch", "Zombies",
  // and the loss panel's "level-Failed-CoinGems" and "level-Failed-Zombies", which open the plain shops.
  static void setClickedOffer(const std::string& callingScreen, const std::string& offer_discount);

 private:
  static void saveLog();
  static void loadLog();
};

}  // namespace game
