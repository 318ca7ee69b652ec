#include "engine/physics/detail/simulation.h"

#include <algorithm>
#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/routines/routine.h"

namespace engine {
namespace {

// Box2D's sweeps stop a fast body at a wall, but know nothing of its joints or of triggers. So a tick is cut
// into substeps in which nothing moves further than this.
constexpr float kLongestStride = 0.1f;
constexpr int kMostSubsteps = 12;
// From this speed on a body is swept against dynamic bodies too.
constexpr float kBulletSpeed = 4;

}  // namespace

Simulation::Simulation() { makeWorld(); }

void Simulation::makeWorld() {
  box2d_ = std::make_unique<b2World>(b2Vec2{0, -kGravity});
  box2d_->SetContactFilter(&filter_);
  box2d_->SetContactListener(&contacts_);
  box2d_->SetAutoClearForces(false);
  const b2BodyDef ground;
  ground_ = box2d_->CreateBody(&ground);
  hadBodies_ = false;
}

// Box2D's pools and proxy numbers remember every body it had, and they decide the order in which contacts
// are solved. Once the last body is gone (a level cleared), the colliders left are laid into a new world, so
// that the next level plays the same whatever was played before it.
void Simulation::startAfresh() {
  std::vector<Collider*> kept;
  for (auto& [serial, collider] : colliders_) kept.push_back(&collider.collider());
  colliders_.clear();
  makeWorld();
  for (Collider* collider : kept) add(*collider);
  bodiesCameOrWent_ = true;
}

void Simulation::step() {
  if (hadBodies_ && bodies_.empty() && joints_.empty()) startAfresh();
  readScene();
  const int substeps = prepareSubsteps();
  const float seconds = kTickSeconds / static_cast<float>(substeps);
  if (substeps == 1) {
    advance(seconds);
  } else {
    for (int done = 1; done < substeps; ++done) advance(seconds);
    // An impact opens joints by up to a stride until the next substep. Only the last one's gap is ever seen.
    advance(seconds / 2);
    advance(seconds / 2);
  }
  box2d_->ClearForces();
  contacts_.noteLastingContacts(*box2d_);
  writeScene();
  contacts_.deliver();
}

void Simulation::advance(float seconds) {
  box2d_->Step(seconds, kVelocityIterations, kPositionIterations);
  for (const ColliderProxy* trigger : triggers_) contacts_.noteOverlaps(*trigger, filter_);
}

void Simulation::readScene() {
  bool rearranged = std::exchange(bodiesCameOrWent_, false);
  if (rearranged) {
    ancestorsFirst_.clear();
    for (auto& [serial, body] : bodies_) ancestorsFirst_.push_back(&body);
  }
  for (BodyProxy* body : ancestorsFirst_) rearranged |= body->readSettings();
  for (BodyProxy* body : ancestorsFirst_) body->readPose(rearranged);
  for (auto& [serial, joint] : joints_) joint.read(*this);
  triggers_.clear();
  for (auto& [serial, collider] : colliders_) {
    collider.read(*this, rearranged);
    if (collider.isTrigger()) triggers_.push_back(&collider);
  }
  for (BodyProxy* body : ancestorsFirst_) body->readMotion();
}

int Simulation::prepareSubsteps() {
  float topSpeed = 0;
  for (b2Body* body = box2d_->GetBodyList(); body; body = body->GetNext()) {
    // Debris that can touch nothing must not change how the rest is stepped.
    if (!body->IsAwake() || (!body->GetFixtureList() && !body->GetJointList())) continue;
    const float speed = body->GetLinearVelocity().Length();
    body->SetBullet(speed > kBulletSpeed);
    topSpeed = std::max(topSpeed, speed);
  }
  return static_cast<int>(
      std::clamp<float>(std::ceil(topSpeed * kTickSeconds / kLongestStride), 1, kMostSubsteps));
}

void Simulation::writeScene() {
  if (!std::ranges::is_sorted(ancestorsFirst_, {}, &BodyProxy::treeDepth)) {
    std::ranges::stable_sort(ancestorsFirst_, {}, &BodyProxy::treeDepth);
  }
  for (BodyProxy* body : ancestorsFirst_) body->writeBack();
}

void Simulation::setLayersMeet(int first, int second, bool meet) {
  if (!filter_.setLayersMeet(first, second, meet)) return;
  for (auto& [serial, collider] : colliders_) {
    if (collider.layer() == first || collider.layer() == second) collider.invalidate();
  }
}

void Simulation::add(Body& body) {
  bodies_.try_emplace(body.serial(), *box2d_, body.owner(), &body);
  bodiesCameOrWent_ = hadBodies_ = true;
}

void Simulation::remove(Body& body) {
  bodies_.erase(body.serial());
  bodiesCameOrWent_ = true;
}

BodyProxy* Simulation::find(Ref<Body> body) {
  const auto entry = body ? bodies_.find(body->serial()) : bodies_.end();
  return entry == bodies_.end() ? nullptr : &entry->second;
}

}  // namespace engine
