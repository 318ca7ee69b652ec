#pragma once

#include "game/common.h"

namespace game {

// How long a power popup holds still before the halves of its emblem slide in, and after the colour is in.
struct EmblemPauses {
  float before = 0;
  float after = 0;
};

// The unlock animation of a power popup ("prefab/powerUnlocked" and the like): the grey halves of power
// `number`'s emblem slide together with `clip` and fade into the coloured emblem, with `caption` if there is
// one, which then turns for as long as the popup lives.
Routine revealPowerEmblem(ObjectRef popup, int number, EmblemPauses pauses, std::string clip,
                          Ref<Text> caption = {});

}  // namespace game
