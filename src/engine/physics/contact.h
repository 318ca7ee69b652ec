#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;

// Two colliders meeting, as one side sees it.
struct Contact {
  // For a solid contact the object of the other collider's body, or without one the collider's own object.
  // For a trigger always the other collider's own object.
  ObjectRef other;
  Ref<Collider> otherCollider;
  Ref<Collider> ownCollider;
  Vec2 point{0};
  Vec2 normal{0};            // from the other toward this side
  Vec2 relativeVelocity{0};  // the other's minus this side's, before the impact
};

}  // namespace engine
