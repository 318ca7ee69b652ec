#pragma once

#include "game/common.h"

namespace game {

// Its whole tag names its break effect in the pool.
bool isWoodenBox(ObjectRef object);

// Bursts it into splinters, and counts it for its goal when they are gone.
Routine breakWoodenBox(ObjectRef box);

}  // namespace game
