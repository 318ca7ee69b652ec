/*
 * Registers the marker component GamePlayObject, which adds nothing to Behaviour.
 */
#include "game/play/game_play_object.h"

namespace game {

REGISTER_COMPONENT(GamePlayObject);

}  // namespace game
