#include "game/menus/level_grid.h"

namespace game {

REGISTER_COMPONENT(s_level_lock);

}  // namespace game
