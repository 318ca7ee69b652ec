#pragma once

#include "game/common.h"

namespace game {

// Where the big saw of the bonus phase and of the level skip works: high in the middle, yet with its teeth
// clear of the HUD, whose score runs up meanwhile; beside the cannon if that stands there.
Vec2 bigSawPlace();

// The bonus saw's template serves the level skip too, which takes the bonus behaviour off its "saw" before
// that has started.
void takeOffBonusSaw(ObjectRef saw);

}  // namespace game
