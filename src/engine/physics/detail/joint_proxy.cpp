/*
 * Builds a joint's Box2D counterpart and replaces it when the settings change or the tie is gone.
 * The tie is kept in the Joint and outlives the Box2D joint: release stores a hinge's turn in it,
 * and tie works out the next reference angle from that. So a joint that is made anew resumes where
 * it was instead of taking the present pose for its rest.
 */
#include "engine/physics/detail/joint_proxy.h"

#include <algorithm>
#include <utility>

#include "engine/physics/detail/simulation.h"

namespace engine {

void JointProxy::read(Simulation& simulation) {
  const Settings settings = currentSettings();
  if (box2d_ && joint_.tie_ && settings == settings_) return;
  // The tie's point on the other body was found from the old anchor. Once it is dropped, tie takes
  // the present pose as rest.
  if (box2d_ && settings.anchor != settings_.anchor) joint_.tie_.reset();
  letGo();
  settings_ = settings;

  own_ = simulation.find(joint_.owner().body());
  other_ = simulation.find(joint_.other_);
  if (own_ && own_ != other_ && (other_ || joint_.toWorld_)) tie(simulation.ground());
}

JointProxy::Settings JointProxy::currentSettings() const {
  if (!hinge_) return {joint_.anchor, joint_.collideConnected};
  return {joint_.anchor, joint_.collideConnected, hinge_->limits, hinge_->friction};
}

void JointProxy::release() {
  const float angle = box2d_->GetBodyB()->GetAngle() - box2d_->GetBodyA()->GetAngle();
  // Stored in the object's own sense: when mirrored, 0.5 in Box2D is a turn of -0.5.
  if (joint_.tie_ && hinge_) joint_.tie_->turn = (angle - referenceAngle_) * handedness_;
  own_->box2d().GetWorld()->DestroyJoint(std::exchange(box2d_, nullptr));
}

void JointProxy::letGo() {
  if (!box2d_) return;
  release();
  // The joint kept its two bodies from touching. This needs the old settings_, so read replaces
  // them only afterwards.
  if (other_ && !settings_.collideConnected) own_->refilter();
}

void JointProxy::tie(b2Body& ground) {
  const Object& object = own_->object();
  const Vec2 pivot = object.frame().point(joint_.anchor);
  handedness_ = handedness(object);
  std::optional<Joint::Tie>& tie = joint_.tie_;

  // The world's end goes along wherever the game places the body.
  if (!other_) {
    if (!tie) tie = Joint::Tie{};
    return create(ground, toBox2d(pivot), own_->box2d().GetAngle() - tie->turn * handedness_);
  }

  const Object& base = other_->object();
  const float angle = own_->box2d().GetAngle() - other_->box2d().GetAngle();
  const bool sameHanded = handedness(base) == handedness_;
  if (!tie || tie->sameHanded != sameHanded) {
    tie = {base.frame().localPoint(pivot), angle * handedness_, 0, sameHanded};
  }
  // Box2D counts whole turns, which a transform forgets: go on from the turn last seen.
  const float expected = (tie->restAngle + tie->turn) * handedness_;
  // With restAngle 0, a turn of 6.5 and bodies now 0.3 apart, the difference of -6.2 shortens to
  // about 0.08. The turn goes on to 6.58, not back to 0.3, and the reference angle becomes about
  // -6.28.
  const float turn = tie->turn * handedness_ + shortestTurn(angle - expected);
  create(other_->box2d(), toBox2d(frameInBody(base, base).point(tie->otherAnchor)), angle - turn);
}

void JointProxy::create(b2Body& base, b2Vec2 baseAnchor, float referenceAngle) {
  referenceAngle_ = referenceAngle;
  const auto finish = [&](auto& definition) {
    definition.bodyA = &base;
    definition.bodyB = &own_->box2d();
    definition.localAnchorA = baseAnchor;
    // Scale and mirroring are baked into the anchor, as Box2D's body has neither.
    definition.localAnchorB = toBox2d(frameInBody(own_->object(), own_->object()).point(joint_.anchor));
    definition.referenceAngle = referenceAngle;
    definition.collideConnected = joint_.collideConnected;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    box2d_ = base.GetWorld()->CreateJoint(&definition);
  };

  if (!hinge_) {
    b2WeldJointDef weld;
    return finish(weld);
  }
  b2RevoluteJointDef hinge;
  if (hinge_->limits) {
    // Mirroring swaps the ends: limits of -30 and 60 degrees become 30 and -60, which min and max
    // put back in order.
    const Vec2 limits = glm::radians(*hinge_->limits) * handedness_;
    hinge.enableLimit = true;
    hinge.lowerAngle = std::min(limits.x, limits.y);
    hinge.upperAngle = std::max(limits.x, limits.y);
  }
  // A motor that wants to stand still is friction.
  hinge.enableMotor = hinge_->friction > 0;
  hinge.maxMotorTorque = hinge_->friction;
  finish(hinge);
}

}  // namespace engine
