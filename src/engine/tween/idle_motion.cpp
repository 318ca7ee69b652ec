/*
 * Small motions that components apply tick by tick to their own object, and a timer that destroys
 * it. Oscillation keeps the phase and hands its subclasses the swing before and after each step.
 * Bob and Pulse apply only the difference between the two, so changes made by others survive,
 * while Blink sets its dimming outright.
 */
#include "engine/tween/idle_motion.h"

#include <numbers>

#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace engine {

REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(Bob);
REGISTER_COMPONENT(Pulse);
REGISTER_COMPONENT(Blink);
REGISTER_COMPONENT(Lifetime);

namespace {

// 0 at phase 0, 1 at phase 0.5 and 0 again at phase 1, with no jerk at either end.
float swingAt(float phase) { return (1 - std::cos(2 * std::numbers::pi_v<float> * phase)) / 2; }

}  // namespace

void Spin::load(const Fields& fields) { fields.read("speed", speed); }

void Spin::advance() { owner().setLocalAngle(owner().localRotation().z + speed * kTickSeconds); }

void Oscillation::load(const Fields& fields) {
  fields.read("time", time);
  // advance() divides by the time.
  if (time <= 0) fields.fail("time must be above 0");
}

void Oscillation::advance() {
  const float before = std::exchange(phase_, glm::fract(phase_ + kTickSeconds / time));
  swing(swingAt(before), swingAt(phase_));
}

// Undoes the swing still in force and resets the phase, so enabling it again starts from rest.
void Oscillation::onDisable() { swing(swingAt(std::exchange(phase_, 0.0f)), 0); }

void Bob::load(const Fields& fields) {
  Oscillation::load(fields);
  fields.read("by", by);
}

void Bob::swing(float from, float to) {
  owner().setLocalPosition(owner().localPosition() + Vec3(by * (to - from), 0));
}

void Pulse::load(const Fields& fields) {
  Oscillation::load(fields);
  fields.read("by", by);
  // The swing lies between 0 and 1, so this keeps the divisor in swing() above 0.
  if (by.x <= -1 || by.y <= -1) fields.fail("by must be above -1");
}

// A tween sets the scale outright, so the pulse waits for it and loses none of its steps.
void Pulse::advance() {
  if (!world().tweens().isChanging(object(), {TweenClaim::Property::Scale})) Oscillation::advance();
}

void Pulse::swing(float from, float to) {
  // Divides out the old factor and multiplies in the new one. With `by` at 0.1, a full swing out
  // multiplies the scale by 1.1 and the way back divides it by 1.1.
  owner().setLocalScale(owner().localScale() * Vec3((1.0f + by * to) / (1.0f + by * from), 1));
}

void Blink::load(const Fields& fields) {
  Oscillation::load(fields);
  fields.read("low", low);
}

void Blink::swing(float, float to) {
  for (const auto& drawable : owner().getAllInTree<Drawable>()) drawable->dimming = std::lerp(1.0f, low, to);
}

void Lifetime::load(const Fields& fields) { fields.read("seconds", seconds); }

void Lifetime::advance() {
  // Counts whole ticks, so no rounding error builds up. With 0 seconds the object goes at the
  // first advance.
  if (++ticksLived_ >= std::lround(seconds * kTicksPerSecond)) destroy(object());
}

}  // namespace engine
