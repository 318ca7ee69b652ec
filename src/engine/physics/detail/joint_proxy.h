#pragma once

#include <optional>

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/joint.h"

namespace engine {

class Simulation;

// Keeps a Box2D joint in place for as long as both of a Joint's bodies are there.
class JointProxy {
 public:
  explicit JointProxy(Joint& joint) : joint_(joint), hinge_(dynamic_cast<HingeJoint*>(&joint)) {}
  ~JointProxy() { letGo(); }
  JointProxy(const JointProxy&) = delete;

  void read(Simulation& simulation);
  // Drops the Box2D joint until the next read.
  void release();

 private:
  struct Settings {
    Vec2 anchor{0};
    bool collideConnected = false;
    std::optional<Vec2> limits;
    float friction = 0;

    bool operator==(const Settings&) const = default;
  };

  Settings currentSettings() const;
  void letGo();
  void tie(b2Body& ground);
  void create(b2Body& base, b2Vec2 baseAnchor, float referenceAngle);

  Joint& joint_;
  const HingeJoint* hinge_;
  b2Joint* box2d_ = nullptr;
  BodyProxy* own_ = nullptr;  // these two hold only while there is a Box2D joint
  BodyProxy* other_ = nullptr;
  Settings settings_;
  float referenceAngle_ = 0;
  float handedness_ = 1;
};

}  // namespace engine
