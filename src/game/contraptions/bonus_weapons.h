#pragma once

#include "game/common.h"

namespace game {

// The bonus saw's template serves the level skip too, which takes the bonus behaviour off its "saw" before
// that has started.
void takeOffBonusSaw(ObjectRef saw);

}  // namespace game
