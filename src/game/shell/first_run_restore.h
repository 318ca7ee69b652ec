#pragma once

namespace game {

// Rebuilds the preferences of a new installation from what an earlier one left: balances and settings from
// the backup file, labs and unlocks from the levels open in the database. Runs before the migrations.
void checkForClearData();

}  // namespace game
