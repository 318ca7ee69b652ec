/*
 * Keeps the coins, gems and energy held in s_mainCamera in step with their stored copies. Most
 * changes pass through changeBalance, which limits the amount, stores it and refreshes the
 * counters; earn and spend then send messages for the goals.
 */
#include "game/shell/wallet.h"

#include <algorithm>

#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"

namespace game {
namespace {

// Whatever is not Coins gives Gems, so callers must deal with Energy first.
float& money(Currency currency) {
  return currency == Currency::Coins ? s_mainCamera::Coins : s_mainCamera::Gems;
}

void setMoney(Currency currency, float amount) {
  money(currency) = amount;
  (currency == Currency::Coins ? prefs::TotalCoins : prefs::TotalGems).set(amount);
}

}  // namespace

int balanceOf(Currency currency) {
  if (currency == Currency::Energy) return s_mainCamera::energy;
  // Coins and gems are held as floats, and the fraction is cut off: 99.9 counts as 99.
  return static_cast<int>(money(currency));
}

void changeBalance(Currency currency, int amount) {
  if (currency == Currency::Energy) {
    s_mainCamera::energy = std::clamp(s_mainCamera::energy + amount, 0, s_mainCamera::FullEnergy);
    prefs::TotalEnergy.set(s_mainCamera::energy);
  } else {
    setMoney(currency, std::max(0.0f, money(currency) + static_cast<float>(amount)));
  }
  refreshCounters();
}

bool energyIsFull() { return s_mainCamera::energy >= s_mainCamera::FullEnergy; }

// Adding a full bar to an energy of 0 or more reaches at least full, and the clamp in
// changeBalance stops it there.
void fillEnergy() { changeBalance(Currency::Energy, s_mainCamera::FullEnergy); }

void giveBackEnergyPoint() {
  if (energyIsFull()) return;
  changeBalance(Currency::Energy, 1);
  // Reached only when this point filled the bar, since a bar that was already full returned above.
  if (s_mainCamera::energy == s_mainCamera::FullEnergy) s_mainCamera::ReadSavedTime();
}

void fillEnergyUnstored() { s_mainCamera::energy = s_mainCamera::FullEnergy; }

void capEnergy() { s_mainCamera::energy = std::clamp(s_mainCamera::energy, 0, s_mainCamera::FullEnergy); }

void storeEnergy() {
  capEnergy();
  prefs::TotalEnergy.set(s_mainCamera::energy);
}

void storeBalances() {
  storeEnergy();
  prefs::TotalCoins.set(s_mainCamera::Coins);
  prefs::TotalGems.set(s_mainCamera::Gems);
}

void reloadBalances() {
  s_mainCamera::energy = prefs::TotalEnergy.get(s_mainCamera::energy);
  s_mainCamera::Coins = prefs::TotalCoins.get(s_mainCamera::Coins);
  s_mainCamera::Gems = prefs::TotalGems.get(s_mainCamera::Gems);
}

void earn(Currency currency, int amount) {
  changeBalance(currency, amount);
  if (currency == Currency::Coins) send(mainCamera(), "collectCoins", amount);
}

void spend(Currency currency, int amount) {
  // A price above the balance leaves 0, yet the messages below carry the full amount; ask
  // canAfford first.
  changeBalance(currency, -amount);
  if (currency == Currency::Coins) send(mainCamera(), "spendCoins", amount);
  if (currency == Currency::Gems) send(mainCamera(), "spendGems", amount);
}

void raiseBalanceTo(Currency currency, float amount) {
  // Goes round changeBalance, so no counter is refreshed here.
  if (amount > money(currency)) setMoney(currency, amount);
}

// The two message names differ only in the underscore.
void refreshCounters() { sendOptional(mainCamera(), inLevel() ? "updateData" : "update_Data"); }

}  // namespace game
