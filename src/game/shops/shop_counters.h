#pragma once

namespace game {

// The shop and balance counters that the player segment reads count from one lab's unlock to the next, and
// start afresh once every level is done.
void resetShopCounters();

}  // namespace game
