/*
 * Keeps the player's shop behaviour in one database row and derives an interest category from its
 * counters. getUserData has to load the row first, because record() throws on an empty list.
 * Visits and purchases then change the row in memory, and setUserCategory works out the category
 * and saves it, with copies of three columns in preferences. The time stamps made here are also
 * what the offer rules measure their waiting periods with.
 */
#include "game/shops/player_segment.h"

#include <algorithm>

#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "game/shops/offers.h"
#include "game/shops/segment_prefs.h"
#include "game/shops/shop_prefs.h"
#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(s_userCategory);

namespace {

constexpr int kLoyal = 2;
constexpr int kLevelsOfALoyalPlayer = 40;

constexpr const char* kCategoryNames[] = {
    "None",      "Not_Interested", "Less_Interested",  "Medium_Interested", "Interested", "Very_Interested",
    "Purchased", "Purchased_Less", "Purchased_Medium", "Purchased_High",
};
// Positions in kCategoryNames, so the table and these two numbers have to change together.
constexpr int kPurchased = 6;
constexpr int kPurchasedHigh = 9;

// By the rules in order; nullopt keeps the stored category.
std::optional<int> categoryOf(const user_Category& row) {
  if (row.purchase_count < 0) return std::nullopt;
  // One purchase gives 6, two give 7, three give 8, and four or more stay at 9.
  if (row.purchase_count > 0) return std::min(kPurchased - 1 + row.purchase_count, kPurchasedHigh);
  // The stricter rules come first: a player with four visits, two of them natural, and one
  // very_interested gets 5, though the next line would match too.
  if (row.shopVisit >= 4 && row.very_interested >= 1) return 5;
  if (row.shopVisit >= 3 && row.naturalVisit >= 2) return 4;
  if (row.shopVisit >= 3 && row.naturalVisit >= 1) return 3;
  if (row.shopVisit == 2) return 2;
  if (row.shopVisit == 0) return 1;
  // Reached, for instance, with a single visit, or with three visits of which none was natural.
  return std::nullopt;
}

}  // namespace

void s_userCategory::onEnable() {
  multiplier = prefs::setMultiplier.get();
  prefs::shopVisit_Type.set("");
  prefs::clicked_inappItem.set("");
}

void s_userCategory::getUserData() {
  // Clearing the list invalidates references obtained from record(), so fetch the row again after
  // a reload.
  mlist_userCategory.clear();
  for (const SqlRow& row : database().query(
           "SELECT category_id, shopVisit, naturalVisit, definedVisit, purchased_Count, inappTap_Count, "
           "user_Type, "
           "very_Interested, loyal, offerShop_Count, CoinsShop_Count, GemsShop_Count, ZombiesShop_Count "
           "FROM user_Category")) {
    // The values fill user_Category by position, so the SELECT, this list and the struct's fields
    // must keep the same order.
    mlist_userCategory.push_back({row[0].asInt(), row[1].asInt(), row[2].asInt(), row[3].asInt(),
                                  row[4].asInt(), row[5].asInt(), row[6].asInt(), row[7].asInt(),
                                  row[8].asInt(), row[9].asInt(), row[10].asInt(), row[11].asInt(),
                                  row[12].asInt()});
  }
}

void s_userCategory::setUserCategory() {
  user_Category& row = record();
  if (const auto category = categoryOf(row)) row.category_id = *category;
  updateUserCategory();
}

void s_userCategory::updateUserCategory() {
  const user_Category& row = record();
  // There is no WHERE clause: the statement relies on the table holding just the one row. The four
  // per-shop counters are left out.
  database().execute(
      "UPDATE user_Category SET category_id = ?, shopVisit = ?, naturalVisit = ?, definedVisit = ?, "
      "purchased_Count = ?, inappTap_Count = ?, user_Type = ?, very_interested = ?, loyal = ?",
      {row.category_id, row.shopVisit, row.naturalVisit, row.definedVisit, row.purchase_count,
       row.inappTap_count, row.userType, row.very_interested, row.loyal});
  prefs::Current_Category.set(row.category_id);
  prefs::user_type.set(row.userType);
  prefs::isLoyal.set(row.loyal);
}

void s_userCategory::updateInappHistory(const std::string& inapp_Id, const std::string& inapp_Type,
                                        double inapp_price, const std::string& inapp_Result) {
  // The eight-hour origin cancels out in the subtraction. daysCountTimeStamp must already hold a
  // number, since std::stod throws on text it cannot read.
  const double elapsed = std::stod(getUnixTimeStamp()) - std::stod(prefs::daysCountTimeStamp.get());
  // The day of the month of that span, counted from 1970: the stored value that the history has always had.
  const auto day =
      std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(UnixTimeStampToDateTime(elapsed)));
  // A span of 40 days lands on 10 February 1970 in UTC and is stored as 10; a span of zero gives
  // 1.
  daysCount = static_cast<int>(static_cast<unsigned>(day.day()));
  database().execute(
      "INSERT INTO inapp_history (inapp_Id, inapp_Type, inapp_Result, previousVisit_Count, days_Count, "
      "inapp_Price) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      {inapp_Id, inapp_Type, inapp_Result, record().shopVisit - 1, daysCount, inapp_price});
}

std::string s_userCategory::GetCategory(int id) {
  if (id < 0 || id >= static_cast<int>(std::size(kCategoryNames))) return "";
  return kCategoryNames[id];
}

void s_userCategory::setExisting_userCategory() {
  const int levels = database().queryValue("SELECT SUM(status) FROM levelInfo").asInt();
  user_Category& row = record();
  // Progress is tested before past purchases, so only this branch marks the player loyal.
  if (levels > kLevelsOfALoyalPlayer) {
    row.loyal = kLoyal;
    row.category_id = kPurchased;
    row.userType = kShark;
  } else if (prefs::DoneInapp.get() == 1) {
    row.category_id = kPurchased;
    row.userType = kShark;
  } else if (prefs::DoneInapp.get() == 0) {
    row.category_id = 0;
  }
  // Saves directly, because setUserCategory would recompute the category from the counters and,
  // with no visits yet, replace it with 1.
  updateUserCategory();
}

void s_userCategory::countShopVisit() {
  user_Category& row = record();
  const std::string visit = prefs::shopVisit_Type.get();
  ++row.shopVisit;
  if (visit == "natural") ++row.naturalVisit;
  if (visit == "defined") ++row.definedVisit;
  if (visit == "natural") s_newOffers::countNaturalVisit();
  // Comes after the counters are raised, since the category is worked out from them.
  setUserCategory();
}

void s_userCategory::recordPurchase(const std::string& productId, const std::string& kind, double price,
                                    int userType) {
  user_Category& row = record();
  ++row.purchase_count;
  // A smaller pack bought later does not lower the type: a whale who buys at tier 1 stays a whale.
  row.userType = std::max(row.userType, userType);
  updateInappHistory(productId, kind, price, "Success");
  setUserCategory();
  prefs::DoneInapp.set(1);
}

// With multiplier 0, 08:00 UTC on 2 January 1970 gives 86400. The multiplier shifts new stamps but
// not stored ones, so raising it by 2 makes every stored stamp look two days older.
std::string s_userCategory::getUnixTimeStamp() {
  constexpr std::chrono::hours kOrigin(8);
  const std::chrono::duration<double> stamp =
      platform::device().clock().now().time_since_epoch() - kOrigin + std::chrono::days(multiplier);
  return fmt::format("{:.15g}", stamp.count());
}

// Rounds to the nearest millisecond, so 1.2346 becomes 1235 ms. The eight hours are not added
// back.
platform::LocalTime s_userCategory::UnixTimeStampToDateTime(double unixTimeStamp) {
  const platform::Instant at(std::chrono::milliseconds(std::llround(unixTimeStamp * 1000)));
  return platform::device().clock().toLocal(at);
}

}  // namespace game
