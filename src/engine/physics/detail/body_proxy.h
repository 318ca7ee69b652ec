#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/detail/convert.h"
#include "engine/scene/object.h"

namespace engine {

class ColliderProxy;

inline constexpr float kLeastMass = 1e-4f;

// Keeps one Box2D body and its object in step. It stands for a Body, or for a collider that has none.
class BodyProxy {
 public:
  enum class Mode { Static, Kinematic, Frozen, Dynamic };

  BodyProxy(b2World& world, Object& object, Body* body);
  ~BodyProxy();
  BodyProxy(const BodyProxy&) = delete;

  // Before a step, in this order; colliders and joints are read between the last two.
  // `rearranged` says that some body has come, gone or changed its mode, which readSettings reports.
  bool readSettings();
  void readPose(bool rearranged);
  void readMotion();
  // After a step, ancestors first.
  void writeBack();

  void attach(ColliderProxy& collider);
  void detach(ColliderProxy& collider);
  void reweigh() { massStale_ = true; }
  // Has Box2D decide anew what this body touches.
  void refilter();

  b2Body& box2d() const { return *box2d_; }
  Object& object() const { return object_; }
  Mode mode() const { return mode_; }
  int treeDepth() const { return treeDepth_; }
  // A rider does not touch its carrier, or each would push the other on for ever.
  bool ridesOn(const BodyProxy& other) const { return carrier_ && other.object_.isWithin(*carrier_); }

 private:
  void setMode(Mode mode);
  void lookAtAncestors();
  void follow(Vec2 shift, float turn);
  void teleport(float turn);
  void releaseJoints();
  void updateMass();

  Object& object_;
  Body* body_;
  b2Body* box2d_;
  std::vector<ColliderProxy*> colliders_;
  Mode mode_ = Mode::Static;
  BodySettings settings_;
  Frame ownFrame_;  // the object's scale and mirroring
  uint32_t poseRevision_;
  Vec3 writtenPose_{0};  // x, y and angle
  int treeDepth_ = 0;
  ObjectRef carrier_;             // of a kinematic body: the outermost dynamic one above it
  float lastTravel_ = 0;          // of a kinematic body, in the tick before
  float inertiaPerMass_ = 0.25f;  // outlives the colliders that it came from
  bool following_ = false;
  bool massStale_ = true;
  bool fresh_ = true;
};

}  // namespace engine
