#pragma once

// Holding a level still under a popup. The clock never stops, so its routines go on and may decide the level
// meanwhile. Each of these may be called twice.
namespace game {

// Stops every body where it is, and a shot already under way too. They thaw with the motion they had, so a
// pause pause does not change a shot.
void freezeBodies();
void thawBodies();

// Whether the cannon may turn and fire.
void lockCannon();
void freeCannon();

// Both of the above, and scr_MC_Play::Pause_active.
void freezeLevel();
void resumeLevel();

}  // namespace game
