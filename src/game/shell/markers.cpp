/*
 * Registers the behaviours that serve only as labels on objects.
 */
#include "game/shell/markers.h"

namespace game {

REGISTER_COMPONENT(s_doNotDestroy);
REGISTER_COMPONENT(Menu);
REGISTER_COMPONENT(s_playHeaven);
REGISTER_COMPONENT(UpdateMaker);

}  // namespace game
