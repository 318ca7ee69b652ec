#pragma once

#include "engine/scene/component.h"

namespace engine {

class BodyProxy;

struct BodySettings {
  float mass = 1;
  Vec2 centreOfMass{0};  // local
  float inertia = 0;     // 0: worked out from the mass and the colliders
  float drag = 0;
  float angularDrag = 0.05f;
  bool kinematic = false;
  bool useGravity = true;
  bool fixedRotation = false;

  bool operator==(const BodySettings&) const = default;
};

// A rigid body. Bodies nest: placing an object takes the bodies under it along and keeps their velocities,
// but a body moved by the physics does not drag dynamic ones. A kinematic body follows its transform, and
// pushes what it meets. All of this may be used at any time, also before the first step or without a
// collider.
class Body : public Component, public BodySettings {
 public:
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  float spin() const;  // radians a second, anticlockwise
  void setSpin(float spin);

  // An impulse changes the velocity at once; a force or torque acts during the next step.
  void addImpulse(Vec2 impulse);
  void addForce(Vec2 force);
  void addTorque(float torque);

  // A frozen body stands still whatever touches it, and thaws with the velocity and spin it had.
  void freeze();
  void thaw();
  bool frozen() const;

  // A sleeping body loses its motion and rests until something touches or wakes it.
  void sleep();
  void wake();

  void load(const Fields& fields) override;

 private:
  friend class BodyProxy;

  enum class Request { None, Sleep, Wake };

  void setLive(bool live) override;

  Vec2 velocity_{0};
  float spin_ = 0;
  Vec2 force_{0};
  float torque_ = 0;
  bool frozen_ = false;
  Request request_ = Request::None;
};

// Pushes and turns the object's body at every step.
class ConstantForce : public TickingComponent {
 public:
  Vec2 force{0};
  float torque = 0;

  void load(const Fields& fields) override;
  void advance() override;
};

}  // namespace engine
