#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/hull.h"

namespace engine {

inline constexpr float kEndlessRay = std::numeric_limits<float>::infinity();

// Picks at many points of a world that stands still meanwhile, working out each collider's shape once.
class Picker {
 public:
  explicit Picker(float rayLength = kEndlessRay);

  // The object of the nearest live collider under a world point, no further than the ray from the camera.
  // Of two at the same z the newer wins, as it is drawn on top.
  ObjectRef at(Vec2 point) const;

 private:
  struct Candidate {
    ObjectRef object;
    float distance;
    Hull hull;
    Rect reach;  // the hull's bounds, a little widened, to pass over most colliders cheaply
    std::optional<Rect> clip;
  };

  std::vector<Candidate> candidates_;
};

// Picker(rayLength).at(point), for one point.
ObjectRef pick(Vec2 point, float rayLength = kEndlessRay);

}  // namespace engine
