/*
 * Reads what a level offers of each power and maps power ids to the places where their state is
 * kept: the cannon's static fields for the level, the preferences for unlocks.
 */
#include "game/powers/power_catalogue.h"

#include "game/play/cannon.h"
#include "game/powers/power_ids.h"
#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"

namespace game {
namespace {

// The seasonal lab has no rows of its own.
constexpr int kSeasonalPriceLevel = 41;

}  // namespace

std::vector<Power> readLevelPowers(int level) {
  // Level 12 reads its own rows in normal play, and those of level 41 when specialMode is set.
  const int pricedLevel = SocialHandler::specialMode.empty() ? level : kSeasonalPriceLevel;
  std::vector<Power> rows;
  for (const SqlRow& row :
       database().query("SELECT * FROM levelPowers WHERE leveId = ? ORDER BY powerId", {pricedLevel})) {
    // Columns are taken by position from SELECT *, so a change in the table's column order would
    // mix up the values.
    rows.emplace_back(row[2].asInt(), row[3].asInt(), row[4].asFloat(), row[5].asInt(), row[6].asInt(),
                      row[7].asInt());
  }
  return rows;
}

int* cannonState(int powerId) {
  switch (powerId) {
    case power_id::kTrajectory: return &scr_CannonMove::trj_power;
    case power_id::kMagnet: return &scr_CannonMove::magnet_power;
    case power_id::kGhost: return &scr_CannonMove::ghost_power;
    case power_id::kTapToRemove: return &scr_CannonMove::ttr_power;
    case power_id::kSticky: return &scr_CannonMove::sticky_power;
    case power_id::kSkip: return &scr_CannonMove::skip_power;
    default: return nullptr;
  }
}

void giveFreePower(int powerId) {
  int* const state = cannonState(powerId);
  if (!state) return;
  // A free ghost gets the state 1, a free magnet kFreeInEffect, which is -3.
  const bool usedOnce =
      powerId == power_id::kGhost || powerId == power_id::kTapToRemove || powerId == power_id::kSkip;
  *state = usedOnce ? 1 : power_state::kFreeInEffect;
}

// Power ids and unlock numbers differ, so the id is translated through powerInfo first.
int unlockValueOf(int powerId) { return prefs::power_unlocked[powerInfo(powerId).unlockNumber].get(); }

void setUnlockValue(int powerId, int value) {
  prefs::power_unlocked[powerInfo(powerId).unlockNumber].set(value);
}

}  // namespace game
