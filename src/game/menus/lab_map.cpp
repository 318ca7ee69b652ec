#include "game/menus/lab_map.h"

namespace game {

REGISTER_COMPONENT(s_menu);

}  // namespace game
