/*
 * Sets a fixed list of stored counters back to zero, making a temporary preference from each key
 * in turn.
 */
#include "game/shops/shop_counters.h"

#include "game/shell/preference.h"

namespace game {
namespace {

// The keys must match the stored names letter for letter, as some are also declared in
// shop_prefs.h. A misspelt key would zero a different entry, and a counter left out of the list
// keeps its value through the reset.
constexpr const char* kShopCounters[] = {"shopVisitedCount",
                                         "coinsItemClickedCount",
                                         "gemsItemClickedCount",
                                         "zombiesItemClickedCount",
                                         "coinsItemPurchasedCount",
                                         "gemsItemPurchasedCount",
                                         "zombiesItemPurchasedCount",
                                         "coinsEarned",
                                         "coinsPurchased",
                                         "coinsSpend",
                                         "coinsBalance",
                                         "gamesEarned",
                                         "gemsPurchased",
                                         "gemsSpend",
                                         "gemsBalance"};

}  // namespace

void resetShopCounters() {
  for (const char* key : kShopCounters) IntPreference{key}.set(0);
}

}  // namespace game
