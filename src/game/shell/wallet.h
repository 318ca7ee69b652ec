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

// The energy bar has no room left.
bool energyIsFull();
// Energy to full, as every refill gives it.
void fillEnergy();
// A point back for a win, when the bar has room. The refill clock's stamp moves to the moment the bar fills.
void giveBackEnergyPoint();
// Energy to full in memory alone, as the free refill's offer shows it before its OK stores it.
void fillEnergyUnstored();
// An energy outside its bounds, as an old backup may hold, comes back within them, in memory. Neither this
// nor the two below refreshes a counter, so that the counters' own handlers may call them.
void capEnergy();
// The same, and stored.
void storeEnergy();
// Stores all three balances as they stand, energy within its bounds; and takes them back from the store.
void storeBalances();
void reloadBalances();

// For coins or gems from a backup, which never lowers a balance and counts for no goal.
void raiseBalanceTo(Currency currency, float amount);

// Of the level's HUD or of the menus, whichever is live.
void refreshCounters();

}  // namespace game
