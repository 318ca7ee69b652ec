#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Body;
class JointProxy;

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
  void onCreate() override;

 private:
  friend class JointProxy;

  // How the two stood when first tied. It holds through moves, mirroring, scaling and deactivation.
  struct Tie {
    Vec2 otherAnchor{0};  // local to the other object
    float restAngle = 0;  // of this body against the other, in radians, as if not mirrored
    float turn = 0;       // from there, when last seen
    bool sameHanded = true;
  };

  void setLive(bool live) override;

  std::string path_;  // from a template; a copy follows it anew, to its own kin
  bool pathFollowed_ = false;
  Ref<Body> other_;
  bool toWorld_ = true;
  std::optional<Tie> tie_;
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
