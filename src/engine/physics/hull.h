#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;

// Any collider's shape in one form: a circle is one point and a capsule two, with a radius around them;
// more points are a convex polygon.
struct Hull {
  std::vector<Vec2> points;
  float radius = 0;

  // Round things stay round under an uneven scale.
  static Hull of(const Collider& collider, const Frame& frame);

  bool contains(Vec2 point) const;
  Rect bounds() const;
  std::vector<Vec2> outline() const;
};

// The local rectangle of a box or capsule, before it is turned by its angle.
Rect boxOf(const Collider& collider);

bool isConvex(std::span<const Vec2> polygon);
float areaOf(std::span<const Vec2> polygon);

}  // namespace engine
