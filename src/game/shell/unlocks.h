#pragma once

#include "game/common.h"

// What follows from how far the player has come.
namespace game {

// For restored progress: records the introductions that lie behind the player, so that they are not shown
// again, and then sends "checkPowerValues" to the main camera.
Routine unlockStatus(int levelsReached);
// For restored progress: at the last level of a lab, has the map unlock the next one.
void checkLastEpisod(int levelsReached);

// Offers an unlocked power on the levels before its introduction too. Asking again adds nothing.
void AddPowerValues(int unlockNumber);
// The same for every power that is unlocked.
void checkPowerValues();

// Fills s_mainCamera::Weapon_LNO.
void FillBikeModeLevels();

}  // namespace game
