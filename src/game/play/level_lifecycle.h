#pragma once

#include "game/common.h"

// The ways into and out of a level, shared by every screen that starts, restarts or leaves one.
namespace game {

// Makes the level root "main" if need be, builds the current level, and sets up its HUD and backdrops.
void beginLevel();

// Destroys all that belongs to the level, and resets its score and targets. The HUD stays for a retry:
// enterMenus() puts it away.
void clearLevel();

}  // namespace game
