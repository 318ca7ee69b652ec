#pragma once

#include "game/common.h"

namespace game {

// Marks a target weapon that has yet to kill.
class scr_KillingWeapons : public Behaviour {};

}  // namespace game
