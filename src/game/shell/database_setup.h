#pragma once

#include "game/common.h"
#include "game/energy_goals/goals.h"

// The life of the game's database, and the app hub's lists that are filled from it.
namespace game {

class Database;

inline constexpr std::string_view kDatabaseFile = "newData.db";  // in the data folder

// Unless the file is there already, takes it over from an earlier installation or builds it from the seed.
// A failure is logged, and leaves no half-written database behind.
void installDatabase();

// Opens s_mainCamera::dbcon, and repairs it. A file that cannot be read is set aside, and a new one built
// from the seed; what cannot be built raises an Error.
void openDatabase();
void closeDatabase();

// Brings the open database up to date, from the seed or from what an earlier build left. A step that fails
// raises an Error, changes nothing, and is tried again at the next launch.
void create_NewTable();

// Mends what hand-editing or a torn write left in the open database, from the seed and the current schema:
// missing tables, columns and seed rows, and values out of range. Keeps all that can be read; logs each
// repair.
void repairDatabase();
// Makes the tables that the migrations add, as the first build made them, in an empty database.
void writeFirstSchema(Database& model);

// Fills mlist_zombie and mlist_zombieSpecialEdition.
void getZombieCount();
// Fills mlist_notCompletedGoals, with the stored progress.
void getNotCompletedCount();
// The first `count` open goals in order of priority, without progress.
std::vector<goals> readOpenGoals(int count);
// Fills the three lists of pack prices, a frame later.
Routine getInappPrices();

}  // namespace game
