#pragma once

#include "game/common.h"
#include "game/energy_goals/goals.h"

// The life of the game's database, and the app hub's lists that are filled from it.
namespace game {

inline constexpr std::string_view kDatabaseFile = "newData.db";  // in the data folder

// Unless the file is there already, takes it over from an earlier installation or builds it from the seed.
// A failure is logged, and leaves no half-written database behind.
void installDatabase();

// Opens s_mainCamera::dbcon. Raises an Error naming a missing or damaged file, which is left as it is.
void openDatabase();
void closeDatabase();

// Brings the open database up to date, from the seed or from what an earlier build left. A step that fails
// raises an Error, changes nothing, and is tried again at the next launch.
void create_NewTable();

// Fills mlist_zombie and mlist_zombieSpecialEdition.
void getZombieCount();
// Fills mlist_notCompletedGoals, with the stored progress.
void getNotCompletedCount();
// The first `count` open goals in order of priority, without progress.
std::vector<goals> readOpenGoals(int count);
// Fills the three lists of pack prices, a frame later.
Routine getInappPrices();

}  // namespace game
