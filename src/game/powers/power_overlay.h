#pragma once

#include "game/common.h"

namespace game {

// The overlay that points at a newly introduced power.
class s_powerInstructions : public Behaviour {};

}  // namespace game
