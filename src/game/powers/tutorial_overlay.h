#pragma once

#include "game/common.h"

namespace game {

// The overlay of a tutorial step. "getDataList" hands it the step, an Instructions record.
class scr_Instructions : public Behaviour {};

}  // namespace game
