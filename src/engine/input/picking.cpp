/*
 * Collects the colliders within the ray once, with their hulls and clips, then answers each point
 * by scanning that list. A Picker does not see later changes to the world.
 */
#include "engine/input/picking.h"

#include "engine/physics/collider.h"
#include "engine/render/clip_region.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kRounding = 1e-4f;
// Far more than a hull's own tolerance at its edges, so that the cheap test never turns away a hit.
constexpr float kReachSlack = 0.01f;

}  // namespace

Picker::Picker(float rayLength) {
  world().colliders.forEach([&](const Collider& collider) {
    const float distance = collider.owner().position().z - Camera::kZ;
    if (distance < 0 || distance > rayLength + kRounding) return;
    Hull hull = Hull::of(collider, collider.owner().frame());
    // Taken now because the hull is moved into the candidate before `reach` is set.
    const Rect bounds = hull.bounds();
    candidates_.push_back({.object = collider.object(),
                           .distance = distance,
                           .hull = std::move(hull),
                           .reach = {bounds.min - kReachSlack, bounds.max + kReachSlack},
                           .clip = clipOf(collider.owner())});
  });
}

ObjectRef Picker::at(Vec2 point) const {
  ObjectRef nearest;
  float reach = kEndlessRay;
  for (const Candidate& candidate : candidates_) {
    // Candidates stand in creation order, and one at an equal distance still passes, so the newer
    // replaces the older. With the nearest at 5, one at 5.00005 passes too.
    if (candidate.distance > reach + kRounding || !candidate.reach.contains(point)) continue;
    if (!candidate.hull.contains(point) || (candidate.clip && !candidate.clip->contains(point))) continue;
    nearest = candidate.object;
    reach = candidate.distance;
  }
  return nearest;
}

ObjectRef pick(Vec2 point, float rayLength) { return Picker(rayLength).at(point); }

}  // namespace engine
