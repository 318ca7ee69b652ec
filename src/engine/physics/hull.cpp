/*
 * Brings colliders into one common form, points with a radius around them, and answers questions
 * about it. Hull::of chooses the points by shape and passes them through the frame, so contains,
 * bounds and outline work in the frame's target space and look only at the points and the radius.
 * The helpers for convexity and area take bare points and need no hull.
 */
#include "engine/physics/hull.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether the point is on the same side of every edge, whichever way the polygon winds.
bool encloses(std::span<const Vec2> polygon, Vec2 point) {
  // A cross product this small counts as neither side. A corner lies on its own two edges, and
  // without the tolerance rounding could put it outside.
  constexpr float kOnTheEdge = 1e-6f;
  bool left = false;
  bool right = false;
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    const float side = cross(to - from, point - from);
    left |= side > kOnTheEdge;
    right |= side < -kOnTheEdge;
    from = to;
  }
  // Both sides seen means outside. Neither seen, as when the point and a flat polygon share one
  // line, counts as outside too.
  return left != right;
}

Hull capsule(Vec2 centre, Vec2 halfWidth, Vec2 halfHeight) {
  // The spine follows the longer side. Half sides of 1 and 3 give a radius of 1 and ends 3 * (1 -
  // 1/3) = 2 from the centre, so the caps reach out to 3.
  if (glm::length(halfWidth) > glm::length(halfHeight)) std::swap(halfWidth, halfHeight);
  const float radius = glm::length(halfWidth);
  const float reach = glm::length(halfHeight);
  // Equal sides make a circle. This also catches a box without size, for which the division below
  // would be 0 / 0.
  if (reach == radius) return {{centre}, radius};
  const Vec2 toEnd = halfHeight * (1 - radius / reach);
  return {{centre - toEnd, centre + toEnd}, radius};
}

}  // namespace

Hull Hull::of(const Collider& collider, const Frame& frame) {
  if (collider.shape == Collider::Shape::Circle) {
    const float scale = std::max(glm::length(frame.xAxis), glm::length(frame.yAxis));
    return {{frame.point(collider.offset)}, std::abs(collider.radius) * scale};
  }
  if (collider.shape == Collider::Shape::Polygon) {
    Hull hull;
    for (const Vec2 point : collider.points) hull.points.push_back(frame.point(point + collider.offset));
    return hull;
  }

  const Rect box = boxOf(collider);
  const Vec2 along = directionOf(collider.angle);
  const Vec2 centre = frame.point(box.centre());
  const Vec2 x = frame.direction(along * box.size().x / 2.0f);
  // Only the half sides are turned by the collider's angle, so the box turns about its own centre
  // and not about the object's origin.
  const Vec2 y = frame.direction(Vec2(-along.y, along.x) * box.size().y / 2.0f);
  if (collider.shape == Collider::Shape::Capsule) return capsule(centre, x, y);
  return {{centre - x - y, centre + x - y, centre + x + y, centre - x + y}};
}

bool Hull::contains(Vec2 point) const {
  if (points.size() > 2) return encloses(points, point);
  // The hull of an empty polygon has no radius either, so it returns here, before its front and
  // back are read.
  if (radius == 0) return false;
  const Vec2 spine = points.back() - points.front();
  const Vec2 toPoint = point - points.front();
  // Where the nearest point lies along the spine. For a spine of (4, 0) and a point at (6, 1) it
  // is 24 / 16 = 1.5, clamped to the far end. A circle has no spine to divide by.
  const float share = spine == Vec2(0) ? 0 : glm::dot(toPoint, spine) / glm::dot(spine, spine);
  return glm::distance(toPoint, spine * std::clamp(share, 0.0f, 1.0f)) <= radius;
}

Rect Hull::bounds() const {
  if (points.empty()) return {};
  Rect box{points.front(), points.front()};
  for (const Vec2 point : points) box = box.unitedWith({point - radius, point + radius});
  return box;
}

std::vector<Vec2> Hull::outline() const {
  if (radius == 0) return points;
  constexpr int kStepsPerEnd = 12;
  std::vector<Vec2> edge;
  // With the spine at 0 degrees, the front end is traced from 90 to 270 and the back end from 270
  // to 450, which closes the outline.
  float start = degreesOf(points.back() - points.front()) + 90;
  for (const Vec2 end : {points.front(), points.back()}) {
    for (int step = 0; step <= kStepsPerEnd; ++step) {
      edge.push_back(end + radius * directionOf(start + 180.0f * static_cast<float>(step) / kStepsPerEnd));
    }
    start += 180;
  }
  return edge;
}

Rect boxOf(const Collider& collider) {
  // A size that is zero both ways means the bounds of the sprite, else of the text, else an empty
  // rectangle.
  if (collider.size != Vec2(0)) return Rect::around(collider.offset, collider.size);
  Ref<Drawable> picture = collider.owner().sprite();
  if (!picture) picture = collider.owner().text();
  const Rect covered = picture ? picture->localBounds() : Rect{};
  return {covered.min + collider.offset, covered.max + collider.offset};
}

bool isConvex(std::span<const Vec2> polygon) {
  return polygon.size() > 2 &&
         std::ranges::all_of(polygon, [&](Vec2 corner) { return encloses(polygon, corner); });
}

float areaOf(std::span<const Vec2> polygon) {
  // Sums signed triangles fanned out from the first corner. A unit square gives 1 + 1 = 2, halved
  // to 1; fewer than three corners give 0.
  float doubled = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    doubled += cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  }
  return std::abs(doubled) / 2;
}

}  // namespace engine
