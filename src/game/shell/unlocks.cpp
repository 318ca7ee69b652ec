/*
 * Brings settings, power prices and the lab map into line with the level a player has reached. For
 * restored progress, unlockStatus writes the introduction settings and then messages the main
 * camera, while checkLastEpisod opens the way to the next lab. The settings in
 * prefs::power_unlocked decide which powers checkPowerValues passes to AddPowerValues, which adds
 * their rows to the database.
 */
#include "game/shell/unlocks.h"

#include <algorithm>

#include "game/menus/lab_map.h"
#include "game/powers/power_ids.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/power_prices.h"
#include "game/shell/prefs.h"

namespace game {

namespace {

// The seed prices each power from its introduction on; these rows come with its unlock.
constexpr PowerPrice kEarlierLevelPrices[] = {
    {power_id::kTrajectory, 1, 7, 250, Currency::Coins, 3},
    {power_id::kMagnet, 1, 13, 5, Currency::Gems, 7},
    {power_id::kGhost, 1, 25, 300, Currency::Coins, 3},
    {power_id::kGhost, 26, 31, 320, Currency::Coins, 4},
    {power_id::kTapToRemove, 1, 25, 350, Currency::Coins, 4},
    {power_id::kTapToRemove, 26, 39, 370, Currency::Coins, 5},
    {power_id::kSkip, 1, 19, 8, Currency::Gems, 10},
};

// From how many levels reached a restored player counts as having met each power, and each kind of zombie.
constexpr struct {
  int powerId;
  int from;
  int unlockValue;
} kRestoredPowers[] = {
    {power_id::kTrajectory, 8, power_unlock::kUnlocked},   {power_id::kMagnet, 14, power_unlock::kUnlocked},
    {power_id::kSkip, 20, power_unlock::kInstructionSeen}, {power_id::kGhost, 33, power_unlock::kUnlocked},
    {power_id::kTapToRemove, 40, power_unlock::kUnlocked},
};
// The number of entries reached is what gets stored: level 40 has passed 11, 23 and 36, so 3.
constexpr int kRestoredZombiesFrom[] = {11, 23, 36, 49, 62, 75};

// Further on, the power screen turns the energy cost on by itself.
constexpr int kLastLevelRestoringEnergyCost = 10;

void restoreIntroductions(int levelsReached) {
  for (const auto& [powerId, from, unlockValue] : kRestoredPowers) {
    // The setting is indexed by the power's unlock number, not its id. Level 20 sets trajectory,
    // magnet and skip; powers further on keep their stored value.
    if (levelsReached >= from) prefs::power_unlocked[powerInfo(powerId).unlockNumber].set(unlockValue);
  }
  if (levelsReached >= kLastFreeLevel && levelsReached <= kLastLevelRestoringEnergyCost)
    prefs::reduce_energy.set(1);
  const auto zombies =
      std::ranges::count_if(kRestoredZombiesFrom, [&](int from) { return levelsReached >= from; });
  // Below level 11 the stored value is left as it is.
  if (zombies > 0) prefs::zombie_unlocked.set(static_cast<int>(zombies));
}

// True while the first level does not offer the power.
bool checkForEntries(int powerId) {
  // Level 1 answers for the whole batch, because each power in kEarlierLevelPrices has a row that
  // starts there. A new power in that table needs one too, or it would be added again at every
  // call.
  return database().query("SELECT id FROM levelPowers WHERE leveId = 1 AND powerId = ?", {powerId}).empty();
}

}  // namespace

Routine unlockStatus(int levelsReached) {
  co_await seconds(0.5);
  // The settings are written before the message goes out, so that its receiver finds them in
  // place.
  restoreIntroductions(levelsReached);
  co_await seconds(0.5);
  send(mainCamera(), "checkPowerValues");
}

void checkLastEpisod(int levelsReached) {
  const int lab = labOf(levelsReached);
  // Nothing to unlock in the middle of a lab, after the game's last level, or when the next lab is
  // open already.
  if (levelsReached != lastLevelOf(lab) || levelsReached == s_mainCamera::lastLevel || isLabOpen(lab + 1))
    return;
  prefs::last_played_level.set(levelsReached);
  prefs::episodToUnlock.set(lab + 1);
  prefs::active_episod.set(lab + 1);
  s_menu::episod_unlocked = true;
}

void AddPowerValues(int unlockNumber) {
  const auto power = std::ranges::find(kPowers, unlockNumber, &PowerInfo::unlockNumber);
  if (power == kPowers.end() || !checkForEntries(power->id)) return;
  // One transaction, since a power may have several rows: level 1 stored without the others would
  // pass for a finished batch.
  database().transaction([&] {
    for (const PowerPrice& price : kEarlierLevelPrices) {
      if (price.powerId == power->id) offerPower(price);
    }
  });
}

void checkPowerValues() {
  for (const PowerInfo& power : kPowers) {
    if (prefs::power_unlocked[power.unlockNumber].get() > power_unlock::kLocked)
      AddPowerValues(power.unlockNumber);
  }
}

void FillBikeModeLevels() {
  // Replaces the whole list, so a second call adds no duplicates.
  s_mainCamera::Weapon_LNO = {1,  2,  4,  8,  9,  14, 15, 16, 17, 20, 23,  28,  32,
                              35, 40, 42, 51, 54, 60, 61, 64, 80, 85, 117, 141, 154};
}

}  // namespace game
