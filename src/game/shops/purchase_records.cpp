#include "game/shops/purchase_records.h"

#include <chrono>

#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "game/shops/player_segment.h"
#include "game/shops/shop_prefs.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr int kWhale = 3;

int dayOfMonth() {
  const auto today = std::chrono::floor<std::chrono::days>(platform::device().clock().now());
  return static_cast<int>(unsigned(std::chrono::year_month_day(today).day()));
}

int segmentType() { return database().queryValue("SELECT user_Type FROM user_Category LIMIT 1").asInt(); }

}  // namespace

void recordShopVisit(ShopScreen screen) {
  prefs::visitShopScreen.add(1);
  if (prefs::ShopOpenFrom_offer.get() != 0) {
    database().execute("UPDATE user_Category SET offerShop_Count = IFNULL(offerShop_Count, 0) + 1");
    return;
  }
  const std::string visit = prefs::shopVisit_Type.get();
  const char* counter = screen == ShopScreen::Coins  ? "CoinsShop_Count"
                        : screen == ShopScreen::Gems ? "GemsShop_Count"
                                                     : "ZombiesShop_Count";
  database().execute(
      fmt::format("UPDATE user_Category SET shopVisit = shopVisit + 1, definedVisit = definedVisit + ?, "
                  "naturalVisit = naturalVisit + ?, {0} = IFNULL({0}, 0) + 1",
                  counter),
      {visit == "defined" ? 1 : 0, visit == "natural" ? 1 : 0});
  prefs::lastScreenVisited.set(screen == ShopScreen::Coins  ? "Coins"
                               : screen == ShopScreen::Gems ? "Gems"
                                                            : "Zombies");
}

void recordPurchase(const std::string& productId, std::string_view type, float price, int tier) {
  prefs::SpecialOffer.set("");
  if (prefs::whalesButNotPurchase.get() != kWhale) prefs::clickedPlayHeavenOffer.set("");
  prefs::daysAfter_LastPurchase.set(s_userCategory::getUnixTimeStamp());
  prefs::visitShopScreen.set(0);
  prefs::user_Purchased.set(1);
  const int visits = database().queryValue("SELECT shopVisit FROM user_Category LIMIT 1").asInt();
  database().execute(
      "UPDATE user_Category SET purchased_Count = purchased_Count + 1, user_Type = MAX(user_Type, ?)",
      {tier});
  database().execute(
      "INSERT INTO inapp_history (inapp_Id, inapp_Type, inapp_Result, previousVisit_Count, days_Count, "
      "inapp_Price) "
      "VALUES (?, ?, 'Success', ?, ?, ?)",
      {productId, std::string(type), visits, dayOfMonth(), double{price}});
  prefs::DoneInapp.set(1);
}

void markLeavingUnserved() {
  if (segmentType() != kWhale) return;
  const int mark = prefs::whalesButNotPurchase.get();
  if (prefs::shopVisit_Type.get() == "natural" && mark == 0) {
    prefs::whalesButNotPurchase.set(1);
  } else if (mark == 1) {
    prefs::whalesButNotPurchase.set(2);
  }
}

int coinOrGemTier(int packNumber) {
  if (packNumber == 3 || packNumber == 4) return 2;
  if (packNumber == 5 || packNumber == 6) return 3;
  return 1;
}

int zombieTier(int packNumber) {
  if (packNumber >= 4) return 3;
  if (packNumber >= 2) return 2;
  return 1;
}

}  // namespace game
