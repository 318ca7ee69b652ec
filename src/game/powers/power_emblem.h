#pragma once

#include "game/common.h"

namespace game {

// How long a power popup holds still before the halves of its emblem slide in, and after the colour is in.
struct EmblemPauses {
  float before = 0;
  float after = 0;
};

// The unlock animation of a popup made from "prefab/powerUnlocked": the grey halves of power `number`'s
// emblem slide together and fade into the coloured emblem, which then turns for as long as the popup lives.
Routine revealPowerEmblem(ObjectRef popup, int number, EmblemPauses pauses);

}  // namespace game
