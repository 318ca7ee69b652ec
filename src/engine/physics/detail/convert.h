#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/scene/transform.h"

// Between the engine's terms and Box2D's.
namespace engine {

inline b2Vec2 toBox2d(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 fromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }

// The same turn, from -pi to pi.
inline float shortestTurn(float radians) { return std::remainder(radians, 2 * b2_pi); }

inline float handedness(const Transform& transform) {
  return transform.frame().determinant() < 0 ? -1.0f : 1.0f;
}

// Box2D knows no scale and no mirrors. A body lies along its object's right(), and the rest of the frame is
// baked into what it carries. This maps the space of `part` into that of the body on `holder`.
inline Frame frameInBody(const Transform& part, const Transform& holder) {
  const Vec2 right = holder.right();
  const Frame unturn{{right.x, -right.y}, {right.y, right.x}};
  Frame shifted = part.frame();
  shifted.origin -= Vec3(Vec2(holder.position()), 0);
  return unturn * shifted;
}

// Equal but for rounding.
inline bool alike(const Frame& a, const Frame& b) {
  constexpr float kTolerance = 5e-4f;
  return glm::distance(a.xAxis, b.xAxis) < kTolerance && glm::distance(a.yAxis, b.yAxis) < kTolerance &&
         glm::distance(a.origin, b.origin) < kTolerance;
}

template <class Proxy, class Box2dThing>
Proxy& proxyOf(Box2dThing* thing) {
  return *reinterpret_cast<Proxy*>(thing->GetUserData().pointer);
}

// Visits the fixtures that may overlap `fixture`, itself included.
template <class Visit>
void forEachNear(b2Fixture* fixture, Visit visit) {
  struct Query : b2QueryCallback {
    explicit Query(Visit& visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* found) override {
      visit(found);
      return true;
    }
    Visit& visit;
  } query(visit);
  fixture->GetBody()->GetWorld()->QueryAABB(&query, fixture->GetAABB(0));
}

}  // namespace engine
