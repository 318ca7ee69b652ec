#pragma once

#include "game/common.h"

namespace game {

// Its whole tag names its break effect in the pool.
bool isWoodenBox(ObjectRef object);

struct BoxBreak {
  bool sawdust = true;  // the blast takes the wood's colour and the splinters are heard; a spark's own
                        // crackle covers both
};

// Bursts it into splinters, and counts it for its goal when they are gone.
Routine breakWoodenBox(ObjectRef box, BoxBreak look = {});

}  // namespace game
