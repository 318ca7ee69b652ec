#include "game/menus/lab_map_scroll.h"

namespace game {

REGISTER_COMPONENT(s_menu_scroll);

}  // namespace game
