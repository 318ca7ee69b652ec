/*
 * Mirrors an object and its Body, if it has one, in a Box2D body. Before a step readSettings,
 * readPose and readMotion carry settings, placement and motion in; after it writeBack carries the
 * result out. readSettings must come before readPose, which clears fresh_, and readMotion after
 * it, since a teleport zeroes the velocity. poseRevision_ tells poses written here from those
 * changed elsewhere.
 */
#include "engine/physics/detail/body_proxy.h"

#include <algorithm>
#include <utility>

#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/joint_proxy.h"
#include "engine/routines/routine.h"

namespace engine {
namespace {

constexpr float kRounding = 1e-4f;
// A kinematic body has jumped when it outdoes its last move by this much, or passes either limit in one tick.
constexpr float kJumpLead = 0.5f;
constexpr float kLongestPush = 1.5f;
constexpr float kWidestPush = b2_pi / 4;
// Joints cannot hold a body that turns too easily.
constexpr float kLeastInertiaPerMass = 0.005f;

float angleOf(const Transform& transform) {
  const Vec2 right = transform.right();
  return std::atan2(right.y, right.x);
}

}  // namespace

BodyProxy::BodyProxy(b2World& world, Object& object, Body* body)
    : object_(object), body_(body), poseRevision_(object.poseRevision()) {
  b2BodyDef definition;
  definition.position = toBox2d(object.position());
  definition.angle = angleOf(object);
  box2d_ = world.CreateBody(&definition);
}

BodyProxy::~BodyProxy() {
  // DestroyBody also destroys any joints and fixtures still attached, so their proxies have to let
  // go first.
  releaseJoints();
  while (!colliders_.empty()) colliders_.back()->leaveBody();
  box2d_->GetWorld()->DestroyBody(box2d_);
}

bool BodyProxy::readSettings() {
  // Only the BodySettings part is compared. fresh_ forces the first copy even when the settings
  // equal the defaults.
  if (fresh_ || settings_ != *body_) {
    settings_ = *body_;
    box2d_->SetLinearDamping(settings_.drag);
    box2d_->SetAngularDamping(settings_.angularDrag);
    box2d_->SetGravityScale(settings_.useGravity ? 1 : 0);
    box2d_->SetFixedRotation(settings_.fixedRotation);
    // A sleeping body would not notice new settings, such as gravity switched on.
    box2d_->SetAwake(true);
    reweigh();
  }
  // Kinematic outranks frozen.
  const Mode mode = settings_.kinematic ? Mode::Kinematic : body_->frozen_ ? Mode::Frozen : Mode::Dynamic;
  if (mode == mode_) return false;
  setMode(mode);
  return true;
}

void BodyProxy::setMode(Mode mode) {
  mode_ = mode;
  following_ = false;
  lastTravel_ = 0;
  // A frozen body is kinematic to Box2D and held at zero velocity, so contacts cannot push it. Its
  // own velocity stays in body_ for the thaw.
  box2d_->SetType(mode == Mode::Dynamic ? b2_dynamicBody : b2_kinematicBody);
  box2d_->SetLinearVelocity(b2Vec2_zero);
  box2d_->SetAngularVelocity(0);
  reweigh();
  refilter();
}

void BodyProxy::readPose(bool rearranged) {
  const bool fresh = std::exchange(fresh_, false);
  const bool touched = std::exchange(poseRevision_, object_.poseRevision()) != object_.poseRevision();
  if (body_ && (fresh || touched || rearranged)) lookAtAncestors();
  // A body that followed its object in the last tick is looked at once more after the object
  // stops; otherwise it would keep its velocity and drift on.
  if (!fresh && !touched && !following_) return;

  Frame ownFrame = frameInBody(object_, object_);
  ownFrame.origin = Vec3(0);
  // Mirroring changes the determinant's sign, as from 1 to -1. No turn or shift leads there, so
  // such a body is not made to follow.
  const bool flipped = ownFrame.determinant() * ownFrame_.determinant() < 0;
  if (!alike(ownFrame, ownFrame_)) {
    ownFrame_ = ownFrame;
    releaseJoints();
    reweigh();
  }

  const Vec2 shift = Vec2(object_.position()) - fromBox2d(box2d_->GetPosition());
  const float turn = shortestTurn(angleOf(object_) - box2d_->GetAngle());
  const bool moved = glm::length(shift) > kRounding || std::abs(turn) > kRounding;
  // A static body whose object moves becomes kinematic, so the branch below can already treat this
  // move as a push.
  if (moved && mode_ == Mode::Static) setMode(Mode::Kinematic);
  if (mode_ == Mode::Kinematic && !fresh && !flipped) {
    moved ? follow(shift, turn) : follow(Vec2(0), 0);
  } else if (moved) {
    teleport(turn);
  }
}

void BodyProxy::lookAtAncestors() {
  ObjectRef carrier;
  treeDepth_ = 0;
  for (ObjectRef above = object_.parent(); above; above = above->parent()) {
    ++treeDepth_;
    if (mode_ != Mode::Kinematic) continue;
    // No break here: the depth counts every ancestor, and a later match replaces an earlier one,
    // so the outermost dynamic body becomes the carrier.
    if (const Ref<Body> body = above->body(); body && body->live() && !body->kinematic) carrier = above;
  }
  if (std::exchange(carrier_, carrier) != carrier) refilter();
}

void BodyProxy::follow(Vec2 shift, float turn) {
  const float travel = glm::length(shift);
  // After a move of 0.2 the limit is 0.7, so 0.6 pushes and 0.8 jumps; after 1.2 it is capped at
  // 1.5.
  const float longest = std::min(lastTravel_ + kJumpLead, kLongestPush);
  // Recorded even for a jump: from rest a move of 0.9 teleports, but a second one is within 1.4
  // and is followed.
  lastTravel_ = travel;
  following_ = travel != 0 || turn != 0;
  if (travel > longest || std::abs(turn) > kWidestPush) return teleport(turn);
  // At this speed a step of kTickSeconds brings the body to where its object already is, pushing
  // what lies between.
  box2d_->SetLinearVelocity(toBox2d(shift / kTickSeconds));
  box2d_->SetAngularVelocity(turn / kTickSeconds);
}

// A dynamic body gets its velocity back in readMotion.
void BodyProxy::teleport(float turn) {
  releaseJoints();
  box2d_->SetTransform(toBox2d(object_.position()), shortestTurn(box2d_->GetAngle() + turn));
  box2d_->SetLinearVelocity(b2Vec2_zero);
  box2d_->SetAngularVelocity(0);
  box2d_->SetAwake(true);
}

void BodyProxy::readMotion() {
  // Taken in every mode, so forces given to a frozen or kinematic body are dropped rather than
  // saved up.
  const Vec2 force = std::exchange(body_->force_, Vec2(0));
  const float torque = std::exchange(body_->torque_, 0);
  const Body::Request request = std::exchange(body_->request_, Body::Request::None);
  if (mode_ == Mode::Kinematic) {
    body_->velocity_ = Vec2(0);
    body_->spin_ = 0;
  }
  if (mode_ != Mode::Dynamic) return;

  // Comes before the velocities because SetMassData alters the linear velocity of a spinning body
  // when its centre moves.
  if (std::exchange(massStale_, false)) updateMass();
  box2d_->SetLinearVelocity(toBox2d(body_->velocity_));
  box2d_->SetAngularVelocity(settings_.fixedRotation ? 0 : body_->spin_);
  // Putting a Box2D body to sleep clears its velocity and forces, so this stands between setting
  // the velocity and applying new forces. A force added after a sleep request therefore wakes the
  // body.
  if (request != Body::Request::None) box2d_->SetAwake(request == Body::Request::Wake);
  if (force != Vec2(0)) box2d_->ApplyForceToCenter(toBox2d(force), true);
  if (torque != 0) box2d_->ApplyTorque(torque, true);
}

void BodyProxy::updateMass() {
  const b2Vec2 centre = toBox2d(ownFrame_.direction(settings_.centreOfMass));
  float area = 0;
  float moment = 0;
  for (const b2Fixture* fixture = box2d_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData part;
    // With density 1 the mass of a part is its area.
    fixture->GetShape()->ComputeMass(&part, 1);
    area += part.mass;
    // Box2D gives part.I about the body's origin; this moves it to `centre`. A unit square at (2,
    // 0) has 1/6 + 4; about (1, 0) that becomes 1/6 + 1.
    moment += part.I + part.mass * (b2DistanceSquared(part.center, centre) - part.center.LengthSquared());
  }
  // Without any solid area the last ratio is kept.
  if (area > 0) inertiaPerMass_ = std::max(moment / area, kLeastInertiaPerMass);

  const float mass = std::max(settings_.mass, kLeastMass);
  const float inertia = settings_.inertia > 0 ? settings_.inertia : mass * inertiaPerMass_;
  // SetMassData expects inertia about the body's origin, so the offset of the centre is added
  // back.
  const b2MassData whole{mass, centre, inertia + mass * centre.LengthSquared()};
  box2d_->SetMassData(&whole);
}

void BodyProxy::writeBack() {
  // A kinematic body takes its pose from the object, never the other way.
  if (mode_ == Mode::Kinematic) return;
  if (mode_ == Mode::Dynamic) {
    body_->velocity_ = fromBox2d(box2d_->GetLinearVelocity());
    body_->spin_ = box2d_->GetAngularVelocity();
  }

  const b2Transform& pose = box2d_->GetTransform();
  const Vec3 now(pose.p.x, pose.p.y, box2d_->GetAngle());
  // A body at rest is put back too, when a moving ancestor has dragged its object along.
  if (now == writtenPose_ && poseRevision_ == object_.poseRevision()) return;
  // Scaled to nothing, an object has no place of its own to keep.
  if (object_.frame().determinant() == 0) return;
  writtenPose_ = now;
  object_.setPose(fromBox2d(pose.p), fromBox2d(pose.q.GetXAxis()));
  // Read after setPose, so that the next readPose does not take this write for a move from
  // elsewhere.
  poseRevision_ = object_.poseRevision();
  for (ColliderProxy* collider : colliders_) collider->acceptPose();
}

void BodyProxy::attach(ColliderProxy& collider) { colliders_.push_back(&collider); }

void BodyProxy::detach(ColliderProxy& collider) { std::erase(colliders_, &collider); }

void BodyProxy::refilter() {
  for (ColliderProxy* collider : colliders_) collider->invalidate();
}

// They are tied again before the step, if both their bodies are still there.
void BodyProxy::releaseJoints() {
  while (b2JointEdge* edge = box2d_->GetJointList()) proxyOf<JointProxy>(edge->joint).release();
}

}  // namespace engine
