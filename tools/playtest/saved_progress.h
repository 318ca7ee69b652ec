#pragma once

#include "game/shell/database.h"

namespace playtest {

// The running game's database. Before a launch it is opened, and installed first if need be.
game::Database& gameDatabase();

// Stores, before a launch, a player who has consented, has won the levels before `level` with one star each
// and has seen what they announce, and has taken the free energy refill. 161 is all of them. A seasonal
// level leaves the regular labs as they are.
void storeProgress(int level);

}  // namespace playtest
