#pragma once

// What nearly every file of the game starts from.

#include "engine/engine.h"

namespace game {

using namespace engine;

// The object that carries the hubs, and so the receiver of most messages.
ObjectRef mainCamera();

// A scene object that must be there. Unlike find(), it sees inactive objects too, and reports a miss.
// The path starts at a root: "menu/main_screen".
ObjectRef sceneObject(std::string_view path);

namespace tags {
inline constexpr std::string_view kButton = "GUI_Button";
inline constexpr std::string_view kPopup = "popup";  // keeps its sound while a popup mutes the level
inline constexpr std::string_view kMainCamera = "MainCamera";
}  // namespace tags

}  // namespace game
