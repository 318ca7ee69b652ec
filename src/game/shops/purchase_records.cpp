/*
 * Passes shop openings, purchases and unserved exits on to the player's row and to the preferences
 * that the offer rules read.
 */
#include "game/shops/purchase_records.h"

#include "game/shell/prefs.h"
#include "game/shops/offers.h"
#include "game/shops/player_segment.h"
#include "game/shops/segment_prefs.h"
#include "game/shops/shop_prefs.h"

namespace game {

void recordShopVisit(ShopScreen screen) {
  prefs::visitShopScreen.add(1);
  user_Category& record = s_userCategory::record();
  // Counted for this run only, as the segment has always kept them.
  if (prefs::ShopOpenFrom_offer.get() != 0) {
    ++record.offerShop_Count;
    return;
  }
  // The conditional yields the field itself, not a copy, so the increment lands in the row.
  ++(screen == ShopScreen::Coins  ? record.coinsShop_Count
     : screen == ShopScreen::Gems ? record.gemsShop_Count
                                  : record.zombiesShop_Count);
  s_userCategory::countShopVisit();
  prefs::lastScreenVisited.set(screen == ShopScreen::Coins  ? "Coins"
                               : screen == ShopScreen::Gems ? "Gems"
                                                            : "Zombies");
}

void recordPurchase(const std::string& productId, std::string_view type, double price, int tier) {
  prefs::SpecialOffer.set("");
  s_newOffers::forgetClickedOffer();
  // Restarts the seven-day wait in regularOffer, while user_Purchased makes the next
  // CheckShopConditions end the running offers.
  prefs::daysAfter_LastPurchase.set(s_userCategory::getUnixTimeStamp());
  prefs::visitShopScreen.set(0);
  prefs::user_Purchased.set(1);
  s_userCategory::recordPurchase(productId, std::string(type), price, tier);
}

// A natural visit moves the mark from 0 to 1, and the next unserved exit of either kind moves it
// to 2. Higher marks are left to whaleOffer.
void markLeavingUnserved() {
  if (s_userCategory::record().userType != s_userCategory::kWhales) return;
  const int mark = prefs::whalesButNotPurchase.get();
  if (prefs::shopVisit_Type.get() == "natural" && mark == 0) {
    prefs::whalesButNotPurchase.set(1);
  } else if (mark == 1) {
    prefs::whalesButNotPurchase.set(2);
  }
}

// Numbers outside 3 to 6 give tier 1, whereas zombieTier gives 3 for everything from 4 up.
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
