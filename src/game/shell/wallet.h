#pragma once

namespace game {

// Numbered as the database's unit columns are.
enum class Currency { Coins = 1, Gems = 2, Energy = 3 };

int balanceOf(Currency currency);
inline bool canAfford(Currency currency, int price) { return balanceOf(currency) >= price; }

// Changes a balance, stores it and refreshes the counters on show. It never goes below 0, nor energy above
// full.
void changeBalance(Currency currency, int amount);

// The same, and it counts for the goals about collecting coins and spending coins or gems.
void earn(Currency currency, int amount);
void spend(Currency currency, int amount);

// For coins or gems from a backup, which never lowers a balance and counts for no goal.
void raiseBalanceTo(Currency currency, float amount);

// Energy that the clock or a stored value left above full comes back to full, and is stored when asked.
void capEnergy(bool store);
// The in-level save: energy kept within 0 and full, and the three balances stored.
void saveBalances();
// As they stand in memory, when the app is put away; and back from the store when it returns.
void storeBalances();
void reloadBalances();
// The free refill shows a full bar from its opening, in memory only; the player's OK stores it.
void fillEnergyUnstored();

// Of the level's HUD or of the menus, whichever is live.
void refreshCounters();

}  // namespace game
