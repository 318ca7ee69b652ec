#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/picking.h"
#include "engine/scene/object.h"

// What a player can see and touch in the world as it stands.
namespace playtest {

// The active objects with that name, or whose path ends so, oldest first. "(Clone)" may be left out.
std::vector<engine::ObjectRef> findObjects(std::string_view name);
// The oldest of them. Raises an Error if there is none.
engine::ObjectRef requireObject(std::string_view name);

// Whether the middle of its picture, or else of its collider, or else its position, is on the screen.
bool isInView(const engine::Object& object);

// The texts that are drawn, even if something lies over them.
std::vector<engine::Ref<engine::Text>> visibleTexts();
bool showsText(std::string_view text);
bool showsTextContaining(std::string_view part);

// Where a tap would reach the object: the middle of its collider, or the nearest spot that is not covered.
// Pass a picker to look at many objects of the same moment.
std::optional<engine::Vec2> tapPointOf(const engine::Object& object,
                                       const engine::Picker& picker = engine::Picker());
// The objects with a tap collider that a tap can reach.
std::vector<engine::ObjectRef> tappableObjects(const engine::Picker& picker = engine::Picker());

std::string describeScreen();
std::string describeTree(const engine::Object& root);

}  // namespace playtest
