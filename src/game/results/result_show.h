#pragma once

#include <functional>

#include "game/common.h"

// The parts of a result panel's show that the level-complete panel and the last level's panel share. A
// panel has the children "star_1" to "star_3", each with "star_active", "star_inactive" and "glowtip", and
// the new-best badge "FB_Share_Score" with its "innerarrow".
namespace game {

// True while the panel still takes taps; a tap on a button cuts the show short.
using StillOpen = std::function<bool()>;

// 3 stars at `threeStars` per cent of the reference score or more, 2 from 60; anything else, a result that
// is not a number included, gives 1. A positive score over a reference of 0 gives 3.
int starsByPercent(int score, int reference, float threeStars);

// Counts the score and the best up from 0 in ten steps, `stepSeconds` apart. The score stops at its own
// value while the best runs on to a higher stored best. Cut short, it waits a moment and jumps to the end,
// which always shows the exact values.
Routine countScore(ObjectRef scoreLabel, ObjectRef bestLabel, int score, int best, float stepSeconds,
                   StillOpen open);

// Every star at nothing, and its glow off.
void resetStars(ObjectRef panel);
// Shows the stars won one by one, each with its burst and note, and the others empty at once.
Routine showStars(ObjectRef panel, int stars, StillOpen open);
// The same at once, for a panel that comes back from behind another screen.
void drawStars(ObjectRef panel, int stars);

void hideBadge(ObjectRef badge);
void drawBadge(ObjectRef badge);
// The badge lands from five times its size, with its note, and the panel shakes under a burst.
struct BadgeTimes {
  float grow = 0.2f;
  float settle = 0.3f;  // before it takes taps
};
Routine showNewBest(ObjectRef panel, ObjectRef badge, BadgeTimes times, StillOpen open);

}  // namespace game
