#pragma once

#include "game/common.h"

namespace game {

// The one source of the menus' and the levels' music. It is disabled while the music is off or suspended.
Ref<AudioSource> musicSource();

// These two do nothing while the music is switched off.
void suspendMusic();
// Plays the tune for where the player is: the menus, a level or a seasonal level. If it is playing, it goes
// on.
void resumeMusic();

// The level's own sounds are silent while a popup covers it.
void muteLevel();
void unmuteLevel();

}  // namespace game
