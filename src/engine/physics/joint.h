#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Body;

// Ties the body of its object to another body, or to the world, as the two stand at the next physics step.
// It lets go when either body is destroyed.
class Joint : public Component {
 public:
  Vec2 anchor{0};  // local
  bool collideConnected = false;

  // An empty Ref means the world.
  void connectTo(Ref<Body> other);
  Ref<Body> connectedBody() const;

  void load(const Fields& fields) override;

 private:
  void setLive(bool live) override;
};

// Lets the two turn about the anchor.
class HingeJoint : public Joint {
 public:
  std::optional<Vec2> limits;  // the least and the greatest turn from the first pose, in degrees
  float friction = 0;          // the torque that it takes to turn

  void load(const Fields& fields) override;
};

// Welds the two together.
class FixedJoint : public Joint {};

}  // namespace engine
