#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Body;

struct ColliderSettings {
  enum class Shape { Box, Circle, Capsule, Polygon };
  enum class Role {
    Solid,
    Trigger,  // reports what overlaps it
    Tap,      // takes taps, and is unknown to the physics
  };

  Shape shape = Shape::Box;
  Role role = Role::Solid;
  Vec2 offset{0};
  Vec2 size{0};  // of a box or capsule. A box of size 0 covers the object's sprite, or else its text
  float radius = 0.5f;
  float angle = 0;           // of a box or capsule, in degrees
  std::vector<Vec2> points;  // of a convex polygon
  // Colliders meet only when their ranges of z, this thick and centred on the object, overlap.
  float depth = 2;
  float friction = 0.4f;
  float bounce = 0;

  bool operator==(const ColliderSettings&) const = default;
};

// A shape in the object's own space. It belongs to the nearest body at or above its object. Without one it
// is static, or kinematic while something moves it. Changes reach the physics at its next step.
class Collider : public Component, public ColliderSettings {
 public:
  bool contains(Vec2 worldPoint) const;
  Rect bounds() const;  // in the world
  // Its edge as a closed line of world points, to be drawn by tools.
  std::vector<Vec2> outline() const;
  Ref<Body> body() const;

  void load(const Fields& fields) override;

 private:
  void setLive(bool live) override;
};

}  // namespace engine
