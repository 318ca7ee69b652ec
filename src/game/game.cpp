/*
 * Starts the game by loading the scene named "LoadScreen".
 */
#include "game/game.h"

#include "engine/scene/scene.h"

namespace game {

void launch() { engine::loadScene("LoadScreen"); }

}  // namespace game
