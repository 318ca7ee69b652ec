#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Color = glm::vec4;  // red, green, blue and alpha, each 0 to 1

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kInk{0.102f, 0.078f, 0.137f, 1};  // the dark plum of every outline

// The same angle in degrees, from 0 up to but not including 360.
inline float wrapDegrees(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

inline Vec2 directionOf(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

inline float degreesOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.0f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
  Rect unitedWith(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

// Maps an object's own space into another: an affine map of the plane, and a depth.
struct Frame {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec3 origin{0};
  float depthSign = 1;  // -1 under a mirrored object

  Vec2 direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
  Vec2 point(Vec2 local) const { return Vec2(origin) + direction(local); }
  Vec3 point(Vec3 local) const { return {point(Vec2(local)), origin.z + depthSign * local.z}; }
  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // A frame scaled to nothing has no inverse: everything then maps to its origin.
  Vec2 localDirection(Vec2 outer) const {
    const float area = determinant();
    if (area == 0) return {0, 0};
    return Vec2(outer.x * yAxis.y - outer.y * yAxis.x, outer.y * xAxis.x - outer.x * xAxis.y) / area;
  }
  Vec2 localPoint(Vec2 outer) const { return localDirection(outer - Vec2(origin)); }
  Vec3 localPoint(Vec3 outer) const { return {localPoint(Vec2(outer)), (outer.z - origin.z) * depthSign}; }

  // The upright box around a local rectangle.
  Rect bounds(const Rect& local) const {
    const Vec2 size = local.size();
    return Rect::around(point(local.centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
  }

  Frame operator*(const Frame& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin), depthSign * inner.depthSign};
  }
};

}  // namespace engine
