#pragma once

#include <string>
#include <string_view>

// What the shops tell the player's segment and the purchase history.
namespace game {

enum class ShopScreen { Coins, Gems, Zombies };

// A shop screen has opened, naturally or sent there by a shortage ("shopVisit_Type").
void recordShopVisit(ShopScreen screen);

// A credited pack. `tier` is the segment it lifts the player to at least: 1 regular, 2 shark, 3 whale.
// `type` is "Coins", "Gems", "Zombie_Pack", or "test" for an id that is neither.
void recordPurchase(const std::string& productId, std::string_view type, double price, int tier);

// A whale who walks out of a shop he came to by choice is remembered, for an offer later.
void markLeavingUnserved();

// The tier a pack number lifts a buyer to, by shop.
int coinOrGemTier(int packNumber);
int zombieTier(int packNumber);

}  // namespace game
