#include "game/menus/level_pages.h"

namespace game {

REGISTER_COMPONENT(s_level);

}  // namespace game
