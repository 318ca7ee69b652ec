#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/joint_proxy.h"

namespace engine {

// The Box2D side of the PhysicsWorld. Components hold plain values only; each live one has a proxy here,
// which reads them before a step. That is why the game may change anything at any time.
class Simulation {
 public:
  Simulation();

  void step();
  void setLayersMeet(int first, int second, bool meet);

  void add(Body& body);
  void remove(Body& body);
  void add(Collider& collider) { colliders_.try_emplace(collider.serial(), collider); }
  void remove(Collider& collider) { colliders_.erase(collider.serial()); }
  void add(Joint& joint) { joints_.try_emplace(joint.serial(), joint); }
  void remove(Joint& joint) { joints_.erase(joint.serial()); }

  BodyProxy* find(Ref<Body> body);
  b2World& box2d() { return *box2d_; }
  b2Body& ground() { return *ground_; }

 private:
  void makeWorld();
  void startAfresh();
  void readScene();
  int prepareSubsteps();
  void advance(float seconds);
  void writeScene();

  ContactFilter filter_;
  ContactTracker contacts_;
  std::unique_ptr<b2World> box2d_;
  b2Body* ground_;
  // By serial, so that every run walks them in the same order.
  std::map<uint64_t, BodyProxy> bodies_;
  std::map<uint64_t, ColliderProxy> colliders_;
  std::map<uint64_t, JointProxy> joints_;
  std::vector<BodyProxy*> ancestorsFirst_;
  std::vector<const ColliderProxy*> triggers_;
  bool bodiesCameOrWent_ = false;
  bool hadBodies_ = false;  // since the world was made
};

}  // namespace engine
