/*
 * Draws a path as filled strips or evenly spaced discs and measures the box around it. Points are
 * first brought into world space, whichever space they were given in, so that width and spacing
 * are world lengths. Drawing then walks the path once, and the distance walked sets both the fade
 * and the place of each dot.
 */
#include "engine/render/line.h"

#include "engine/render/canvas.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Rect boxAround(const std::vector<Vec2>& points, float width) {
  if (points.empty()) return {};
  Rect box{points.front(), points.front()};
  // A square of the full width around each point holds its dot or joint, and the corners of a
  // strip at any angle.
  for (const Vec2 point : points) box = box.unitedWith(Rect::around(point, Vec2(width)));
  return box;
}

float lengthOf(const std::vector<Vec2>& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

}  // namespace

REGISTER_COMPONENT(Line);

std::vector<Vec2> Line::worldPoints() const {
  if (worldSpace) return points;
  std::vector<Vec2> path;
  for (const Vec2 point : points) path.push_back(owner().frame().point(point));
  return path;
}

Rect Line::localBounds() const {
  std::vector<Vec2> path;
  for (const Vec2 point : points) path.push_back(worldSpace ? owner().frame().localPoint(point) : point);
  return boxAround(path, width);
}

// The points are boxed in the world rather than through the local box, since the object's scale
// must not change the width.
Rect Line::bounds() const { return points.empty() ? Drawable::bounds() : boxAround(worldPoints(), width); }

void Line::draw(Canvas& canvas) const {
  const std::vector<Vec2> path = worldPoints();
  const float total = lengthOf(path);
  // With endAlpha 0.5, the alpha is multiplied by 0.75 halfway along. A path of no length never
  // gets here, as its segments are skipped, so total is not zero.
  const auto tintAt = [&](float distance) {
    return Tint{shownColor() * Color(1, 1, 1, glm::mix(1.0f, endAlpha, distance / total)), additive};
  };

  float walked = 0;
  int dots = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 from = path[i - 1];
    const float length = glm::distance(from, path[i]);
    if (length == 0) continue;
    const Vec2 along = (path[i] - from) / length;
    if (dotSpacing > 0) {
      // Dots are counted over the whole path, so spacing carries round corners: at 0.4 over
      // segments 1 long, dots fall at 0, 0.4 and 0.8, then 0.2 into the second. One exactly on a
      // joint is drawn once.
      for (float at; (at = dots * dotSpacing) <= walked + length; ++dots) {
        canvas.disc(from + along * (at - walked), width, tintAt(at));
      }
    } else {
      const Tint tint = tintAt(walked + length / 2);
      // The frame's x axis runs along the segment and its y axis across it, both of unit length,
      // so the rectangle is in world units.
      canvas.fill({along, {-along.y, along.x}, {from, 0}}, {{0, -width / 2}, {length, width / 2}}, tint);
      // A round joint would show as a bead in a line that can be seen through.
      if (i > 1 && tint.color.a >= 1 && !additive) canvas.disc(from, width, tint);
    }
    walked += length;
  }
}

void Line::load(const Fields& fields) {
  Drawable::load(fields);
  fields.read("points", points);
  fields.read("worldSpace", worldSpace);
  fields.read("width", width);
  fields.read("dotSpacing", dotSpacing);
  fields.read("endAlpha", endAlpha);
}

}  // namespace engine
