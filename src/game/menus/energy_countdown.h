#pragma once

#include "game/common.h"

namespace game {

// Writes the time to the next energy point under the energy counter, every second while its screen is
// active. With full energy it clears the time and ends.
Routine runEnergyCountdown();

}  // namespace game
