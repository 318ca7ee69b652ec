#pragma once

#include "game/shell/preference.h"

// Help for a player who is stuck: more zombies are offered at the third loss in a row, and a power is given
// at the fifth, at most once a day.
namespace game {

namespace prefs {
inline constexpr IntPreference NumberOfRetry{"NumberOfRetry", 1};   // counted losses in a row
inline constexpr IntPreference lastFailedlevel{"lastFailedlevel"};  // the level lost last, until a win
}  // namespace prefs

enum class LossHelp { None, MoreZombies, FreePower };

// Counts a loss that keeps the player from going on. A free power is granted here; the offer is the caller's.
LossHelp countLoss();

// While a free power waits, the day until the next one begins anew.
void restampFreePower();
// Restamps a waiting free power and takes it away.
void dropFreePower();

// The player has won or given up: no losses are counted, and no power waits.
void endRunOfLosses();
// These two keep a waiting power.
void endRunOnClose();
void endRunOnRestart();

}  // namespace game
