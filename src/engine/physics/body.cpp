/*
 * Holds what game code asks of a body until the physics step collects it. The setters only change
 * fields here; BodyProxy takes the forces and the sleep or wake request, and writes velocity and
 * spin back. Of several requests before a step the last one counts.
 */
#include "engine/physics/body.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(Body);
REGISTER_COMPONENT(ConstantForce);

// The stored velocity outlives the freeze and shows again after thaw.
Vec2 Body::velocity() const { return frozen_ ? Vec2(0) : velocity_; }

void Body::setVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (velocity != Vec2(0)) wake();
}

float Body::spin() const { return frozen_ ? 0 : spin_; }

void Body::setSpin(float spin) {
  spin_ = spin;
  if (spin != 0) wake();
}

void Body::addImpulse(Vec2 impulse) {
  if (!frozen_) setVelocity(velocity_ + impulse / std::max(mass, kLeastMass));
}

void Body::addForce(Vec2 force) { force_ += force; }

void Body::addTorque(float torque) { torque_ += torque; }

void Body::freeze() { frozen_ = true; }

void Body::thaw() { frozen_ = false; }

bool Body::frozen() const { return frozen_; }

// Pending force and torque are dropped too, as applying them at the step would wake the body
// again.
void Body::sleep() {
  velocity_ = force_ = Vec2(0);
  spin_ = torque_ = 0;
  request_ = Request::Sleep;
}

void Body::wake() { request_ = Request::Wake; }

void Body::load(const Fields& fields) {
  fields.read("mass", mass);
  fields.read("centreOfMass", centreOfMass);
  fields.read("inertia", inertia);
  fields.read("drag", drag);
  fields.read("angularDrag", angularDrag);
  fields.read("kinematic", kinematic);
  fields.read("useGravity", useGravity);
  fields.read("fixedRotation", fixedRotation);
  // This guards loaded data only; a mass set from code is raised to kLeastMass where it is used.
  if (mass <= 0) fields.fail("the mass must be above 0");
}

void Body::setLive(bool live) {
  Simulation& simulation = *world().physics().simulation_;
  live ? simulation.add(*this) : simulation.remove(*this);
}

void ConstantForce::load(const Fields& fields) {
  fields.read("force", force);
  fields.read("torque", torque);
}

void ConstantForce::advance() {
  const Ref<Body> body = owner().body();
  // A force is spent by the step that takes it, so it is added anew at each call.
  if (!body || !body->live()) return;
  body->addForce(force);
  body->addTorque(torque);
}

}  // namespace engine
