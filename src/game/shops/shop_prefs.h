#pragma once

#include "game/shell/preference.h"

// The keys that the shops keep. Nothing in the game reads the statistics; they show how the shops are used.
namespace game::prefs {

inline constexpr IntPreference ClickedInappValue{"ClickedInappValue"};  // the amount of the pack being bought
inline constexpr TextPreference clicked_inappItem{"clicked_inappItem"};
inline constexpr TextPreference ClickedInappUnit{"ClickedInappUnit"};  // "Coins" or "Gems"
inline constexpr IntPreference visitShopScreen{"visitShopScreen"};     // visits since the last purchase
inline constexpr IntPreference ShopOpenFrom_offer{"ShopOpenFrom_offer"};
inline constexpr TextPreference lastScreenVisited{"lastScreenVisited"};
inline constexpr IntPreference shopVisitedCount{"shopVisitedCount"};
inline constexpr TextPreference offerActivated{"offerActivated"};
inline constexpr IntPreference user_Purchased{"user_Purchased"};
inline constexpr TextPreference daysAfter_LastPurchase{"daysAfter_LastPurchase"};
inline constexpr TextPreference SpecialOffer{"SpecialOffer"};
inline constexpr TextPreference clickedPlayHeavenOffer{"clickedPlayHeavenOffer"};
inline constexpr IntPreference whalesButNotPurchase{"whalesButNotPurchase"};  // a big spender left unserved
inline constexpr IntPreference energyCoins{"energyCoins", 450};               // a refill's price in coins
inline constexpr IntPreference totalSpin{"totalSpin", 1};

// Per shop: "coins...", "gems..." or "zombies..." before the name.
inline constexpr IntPreference coinsItemClickedCount{"coinsItemClickedCount"};
inline constexpr IntPreference gemsItemClickedCount{"gemsItemClickedCount"};
inline constexpr IntPreference zombiesItemClickedCount{"zombiesItemClickedCount"};
inline constexpr IntPreference firstCoinsIAPClicked{"firstCoinsIAPClicked"};
inline constexpr IntPreference firstGemsIAPClicked{"firstGemsIAPClicked"};
inline constexpr IntPreference coinsItemPurchasedCount{"coinsItemPurchasedCount"};
inline constexpr IntPreference gemsItemPurchasedCount{"gemsItemPurchasedCount"};
inline constexpr IntPreference zombiesItemPurchasedCount{"zombiesItemPurchasedCount"};
inline constexpr IntPreference coinsPurchased{"coinsPurchased"};
inline constexpr IntPreference gemsPurchased{"gemsPurchased"};

}  // namespace game::prefs
