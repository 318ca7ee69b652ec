/*
 * Hands the hub its lab map before raising the event, so listeners find it set.
 */
#include "game/shell/play_scene.h"

#include "game/shell/app_hub.h"

namespace game {

REGISTER_COMPONENT(s_scene2);

void s_scene2::onStart() {
  mainCamera()->add<s_mainCamera>()->MainScreen = sceneObject(mainScreenPath_);
  callinitPixelmanager.raise();
}

}  // namespace game
