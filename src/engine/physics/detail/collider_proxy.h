#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/body_proxy.h"

namespace engine {

class Simulation;

// Keeps a collider's fixtures on the right body. Any change makes them anew; contacts are told apart by
// collider, so the game does not notice.
class ColliderProxy {
 public:
  explicit ColliderProxy(Collider& collider) : collider_(collider) {}
  ~ColliderProxy() { leaveBody(); }
  ColliderProxy(const ColliderProxy&) = delete;

  void read(Simulation& simulation, bool rearranged);
  void invalidate() { stale_ = true; }
  // The physics itself moved the object: nothing to read from that.
  void acceptPose() { poseRevision_ = collider_.owner().poseRevision(); }
  void leaveBody();

  Collider& collider() const { return collider_; }
  BodyProxy& body() const { return *body_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  bool isTrigger() const { return settings_.role == Collider::Role::Trigger; }
  int layer() const { return layer_; }
  bool sharesDepthWith(const ColliderProxy& other) const {
    return std::abs(frame_.origin.z - other.frame_.origin.z) < (settings_.depth + other.settings_.depth) / 2;
  }

 private:
  void findBody(Simulation& simulation);
  void readSettings();
  void rebuild();
  void addFixture(const b2Shape& shape);
  void addCircle(Vec2 centre, float radius);
  void addPolygon(std::vector<Vec2> corners);
  void removeFixtures();

  Collider& collider_;
  BodyProxy* body_ = nullptr;
  std::unique_ptr<BodyProxy> scenery_;  // stands in when there is no Body
  std::vector<b2Fixture*> fixtures_;
  ColliderSettings settings_;
  Rect box_;
  Frame frame_;  // into the body's space, but with the world's z
  int layer_ = 0;
  uint32_t poseRevision_ = 0;
  bool stale_ = true;
};

}  // namespace engine
