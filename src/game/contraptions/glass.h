#pragma once

#include "game/common.h"

namespace game {

// A pane that a zombie breaks through.
class scr_Glass : public Behaviour {};

}  // namespace game
