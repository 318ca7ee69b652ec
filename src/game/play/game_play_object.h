#pragma once

#include "game/common.h"

namespace game {

// Marks what belongs to the running level, and goes when the level is left.
class GamePlayObject : public Behaviour {};

}  // namespace game
