#pragma once

#include "game/common.h"

namespace game {

// Draws the eye to a sprite: it glows red and back in twelve steps, `cycles` times, and is left white. A
// sprite that goes meanwhile ends it.
Routine blinkRed(Ref<Sprite> sprite, float stepTime, int cycles = 1);

}  // namespace game
