#pragma once

#include <limits>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

inline constexpr float kEndlessRay = std::numeric_limits<float>::infinity();

// The object of the nearest live collider under a world point, no further than `rayLength` from the camera.
// Of two at the same z the newer wins, as it is drawn on top.
ObjectRef pick(Vec2 point, float rayLength = kEndlessRay);

}  // namespace engine
