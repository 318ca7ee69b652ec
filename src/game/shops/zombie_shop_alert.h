#pragma once

#include "game/ui/alert.h"

namespace game {

// The note that the zombie shop cannot be opened.
class s_closeZombieShop : public Alert {};

}  // namespace game
