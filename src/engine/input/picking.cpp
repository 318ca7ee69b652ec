#include "engine/input/picking.h"

#include "engine/physics/collider.h"
#include "engine/render/clip_region.h"
#include "engine/scene/world.h"

namespace engine {

ObjectRef pick(Vec2 point, float rayLength) {
  constexpr float kRounding = 1e-4f;
  ObjectRef nearest;
  float reach = rayLength;
  world().colliders.forEach([&](const Collider& collider) {
    const float distance = collider.owner().position().z - Camera::kZ;
    if (distance < 0 || distance > reach + kRounding || !collider.contains(point)) return;
    if (const auto clip = clipOf(collider.owner()); clip && !clip->contains(point)) return;
    nearest = collider.object();
    reach = distance;
  });
  return nearest;
}

}  // namespace engine
