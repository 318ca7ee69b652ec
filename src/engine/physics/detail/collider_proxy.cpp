/*
 * Turns a collider into Box2D fixtures and makes them anew when its place, shape, settings or
 * layer change. read first settles which body holds them, then compares the frame and the settings
 * with those of the last build. A difference only raises stale_, which the end of read takes down
 * again, so several in one tick cost one rebuild.
 */
#include "engine/physics/detail/collider_proxy.h"

#include <algorithm>
#include <utility>

#include "engine/physics/detail/simulation.h"
#include "engine/physics/hull.h"

namespace engine {

void ColliderProxy::read(Simulation& simulation, bool rearranged) {
  if (collider_.role == Collider::Role::Tap) {
    leaveBody();
    scenery_.reset();
    return;
  }

  const Object& object = collider_.owner();
  if (!body_ || rearranged || poseRevision_ != object.poseRevision()) {
    acceptPose();
    findBody(simulation);
    const Frame frame = frameInBody(object, body_->object());
    // frame_ stays that of the last build, so small drifts add up until they count: two of 3e-4 in
    // the same direction pass the tolerance of 5e-4 together.
    if (stale_ || !alike(frame, frame_)) {
      frame_ = frame;
      invalidate();
    }
  }
  if (scenery_) scenery_->readPose(rearranged);
  readSettings();
  if (std::exchange(stale_, false)) rebuild();
}

void ColliderProxy::findBody(Simulation& simulation) {
  BodyProxy* holder = simulation.find(collider_.body());
  if (holder) {
    scenery_.reset();
  } else {
    if (!scenery_) scenery_ = std::make_unique<BodyProxy>(simulation.box2d(), collider_.owner(), nullptr);
    holder = scenery_.get();
  }
  if (holder == body_) return;
  leaveBody();
  body_ = holder;
  body_->attach(*this);
}

void ColliderProxy::leaveBody() {
  if (!body_) return;
  // The fixtures go first, while body_ still leads to the Box2D body that owns them.
  removeFixtures();
  std::exchange(body_, nullptr)->detach(*this);
  invalidate();
}

void ColliderProxy::readSettings() {
  const Rect box = collider_.shape == Collider::Shape::Box ? boxOf(collider_) : Rect{};
  const int layer = collider_.owner().layer();
  if (settings_ == collider_ && layer == layer_ && box.min == box_.min && box.max == box_.max) return;
  settings_ = collider_;
  layer_ = layer;
  box_ = box;
  invalidate();
}

void ColliderProxy::rebuild() {
  const bool replacing = !fixtures_.empty();
  removeFixtures();
  const Hull hull = Hull::of(collider_, frame_);
  if (hull.points.size() > 2) {
    addPolygon(hull.points);
  } else {
    for (const Vec2 end : hull.points) addCircle(end, hull.radius);
  }
  // Two points make a capsule. From (0, 0) to (2, 0) with radius 0.5, the box between the circles
  // reaches from y = -0.5 to 0.5, less the skin. Equal points need no box, and would have
  // normalize divide by zero.
  if (hull.points.size() == 2 && hull.points[0] != hull.points[1]) {
    const Vec2 along = glm::normalize(hull.points[1] - hull.points[0]);
    // Box2D puts a skin around polygons, which would stand proud of the round ends.
    const Vec2 side = Vec2(-along.y, along.x) * (hull.radius - b2_polygonRadius);
    addPolygon({hull.points[0] - side, hull.points[1] - side, hull.points[1] + side, hull.points[0] + side});
  }

  if (!replacing || isTrigger()) return;
  // Sleepers would not notice what has grown into them.
  for (b2Fixture* fixture : fixtures_) {
    forEachNear(fixture, [](b2Fixture* near) { near->GetBody()->SetAwake(true); });
  }
}

void ColliderProxy::addFixture(const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  // Box2D mixes friction as the root of a product, which one negative factor would turn into NaN.
  definition.friction = std::max(settings_.friction, 0.0f);
  definition.restitution = settings_.bounce;
  definition.isSensor = isTrigger();
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixtures_.push_back(body_->box2d().CreateFixture(&definition));
}

void ColliderProxy::addCircle(Vec2 centre, float radius) {
  if (radius < b2_linearSlop) return;
  b2CircleShape circle;
  circle.m_p = toBox2d(centre);
  circle.m_radius = radius;
  addFixture(circle);
}

void ColliderProxy::addPolygon(std::vector<Vec2> corners) {
  // Box2D takes only so many corners: slice the rest off.
  if (corners.size() > b2_maxPolygonVertices) {
    // With a limit of 8, corners 0 to 11 become 0 to 7 here, and 7 to 11 plus 0 in the rest. The
    // two share the edge from 7 to 0, so a convex outline keeps its area.
    std::vector<Vec2> rest(corners.begin() + b2_maxPolygonVertices - 1, corners.end());
    rest.push_back(corners.front());
    addPolygon(std::move(rest));
    corners.resize(b2_maxPolygonVertices);
  }
  // It aborts on a sliver, such as a box on its way to scale 0.
  if (areaOf(corners) <= b2_linearSlop * glm::length(Hull{corners}.bounds().size())) return;

  b2Vec2 vertices[b2_maxPolygonVertices];
  std::ranges::transform(corners, vertices, toBox2d);
  b2PolygonShape polygon;
  polygon.Set(vertices, static_cast<int>(corners.size()));
  addFixture(polygon);
}

void ColliderProxy::removeFixtures() {
  for (b2Fixture* fixture : fixtures_) body_->box2d().DestroyFixture(fixture);
  fixtures_.clear();
  // rebuild comes through here even with nothing to remove, so the fixtures it is about to add are
  // weighed too.
  body_->reweigh();
}

}  // namespace engine
