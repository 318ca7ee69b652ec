#pragma once

#include "game/common.h"

namespace game {

// Added to a copy of "prefab/powerUnlocked" in place of its own behaviour: it gives the free power of a retry
// and starts the level with its OK button.
class k_BonusPopupScreenScript : public Behaviour {};

}  // namespace game
