/*
 * Keeps what a joint ties its body to and registers the joint with the simulation while it is
 * live. The other body comes from connectTo or from a loaded path, which onCreate follows starting
 * at the owner.
 */
#include "engine/physics/joint.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(FixedJoint);

void Joint::connectTo(Ref<Body> other) {
  // With the path gone, onCreate leaves this choice alone. Dropping the tie lets the pose be taken
  // afresh.
  path_.clear();
  other_ = other;
  toWorld_ = !other;
  tie_.reset();
}

Ref<Body> Joint::connectedBody() const { return other_; }

void Joint::load(const Fields& fields) {
  fields.read("to", path_);
  fields.read("anchor", anchor);
  fields.read("collideConnected", collideConnected);
  // Kept apart from other_, which is also empty when a path leads to no body.
  toWorld_ = path_.empty();
}

void Joint::onCreate() {
  if (path_.empty()) return;
  const bool copied = std::exchange(pathFollowed_, true);
  const ObjectRef target = owner().findChild(path_);
  other_ = target ? target->body() : nullptr;
  // A piece copied without its kin just hangs loose.
  if (!other_ && !copied) reportMissing("body", owner().path() + "/" + path_);
}

void Joint::setLive(bool live) {
  Simulation& simulation = *world().physics().simulation_;
  live ? simulation.add(*this) : simulation.remove(*this);
}

void HingeJoint::load(const Fields& fields) {
  Joint::load(fields);
  if (fields.has("limits")) limits = fields.require<Vec2>("limits");
  if (limits && limits->x > limits->y) fields.fail("the lesser of the limits comes first");
  fields.read("friction", friction);
}

}  // namespace engine
