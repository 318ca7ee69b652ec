/*
 * Loads a collider's shape and role, and answers questions about its place in the world. contains,
 * bounds and outline each build a Hull from the owner's present frame, so they need no physics
 * step but cost a build per call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/hull.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT_AS(Collider, Box);
REGISTER_COMPONENT_AS(Collider, Circle);
REGISTER_COMPONENT_AS(Collider, Capsule);
REGISTER_COMPONENT_AS(Collider, Polygon);
REGISTER_COMPONENT_AS(Collider, Tap);

bool Collider::contains(Vec2 worldPoint) const {
  return Hull::of(*this, owner().frame()).contains(worldPoint);
}

Rect Collider::bounds() const { return Hull::of(*this, owner().frame()).bounds(); }

std::vector<Vec2> Collider::outline() const { return Hull::of(*this, owner().frame()).outline(); }

// The search starts at the collider's own object and climbs. A disabled body is passed over, so
// the collider then belongs to the next enabled one above.
Ref<Body> Collider::body() const {
  for (ObjectRef holder = object(); holder; holder = holder->parent()) {
    if (const Ref<Body> body = holder->body(); body && body->enabled()) return body;
  }
  return {};
}

void Collider::load(const Fields& fields) {
  const bool tap = fields.element == "Tap";
  fields.read("offset", offset);
  // A Tap is a circle only when it gives a radius; otherwise it falls through to the box below and
  // reads size and angle.
  if (fields.element == "Circle" || (tap && fields.has("radius"))) {
    shape = Shape::Circle;
    fields.read("radius", radius);
  } else if (fields.element == "Polygon") {
    shape = Shape::Polygon;
    fields.read("points", points);
    if (!isConvex(points)) fields.fail("the points must make a convex polygon; use several for other shapes");
  } else {
    shape = fields.element == "Capsule" ? Shape::Capsule : Shape::Box;
    fields.read("size", size);
    fields.read("angle", angle);
  }

  // The element outranks the attribute: a Tap marked as a trigger is still a Tap.
  role = tap ? Role::Tap : fields.get("trigger", false) ? Role::Trigger : Role::Solid;
  fields.read("depth", depth);
  fields.read("friction", friction);
  fields.read("bounce", bounce);
}

void Collider::setLive(bool live) {
  Simulation& simulation = *world().physics().simulation_;
  if (live) {
    // Picker walks this roster, so a collider can be picked only while live.
    world().colliders.add(this);
    simulation.add(*this);
  } else {
    world().colliders.remove(this);
    simulation.remove(*this);
  }
}

}  // namespace engine
