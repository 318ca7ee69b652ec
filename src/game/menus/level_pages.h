#pragma once

#include "game/common.h"

namespace game {

// The level screen's two pages, and its taps.
class s_level : public Behaviour {};

}  // namespace game
