#pragma once

// The ways into and out of a level, shared by every screen that starts, restarts or leaves one.
namespace game {

// Builds the current level with its HUD, in place of the menus if they are live. The power screen is left
// alone, and should slide away kLevelRevealDelay later, when the level's music begins.
void beginLevel();
inline constexpr float kLevelRevealDelay = 0.2f;

// When the current level was last built, on the world's clock: its movers have run since then.
double levelBuiltAt();

// Destroys all that belongs to the level, and resets its score and targets. The HUD stays for a retry:
// enterMenus() puts it away.
void clearLevel();

// Clears the level and shows the lab map at once.
void abandonLevel();

}  // namespace game
