/*
 * Rules on pairs of colliders, for Box2D's contacts in ShouldCollide and for the triggers'
 * overlaps in allowsOverlap; each turns some pairs away by their bodies and leaves layers and
 * depth to meet.
 */
#include "engine/physics/detail/contact_filter.h"

namespace engine {

bool ContactFilter::setLayersMeet(int first, int second, bool meet) {
  if (!isLayer(first) || !isLayer(second)) {
    throw Error("the layers {} and {} are not both from 0 to {}", first, second, kLayerCount - 1);
  }
  // The table holds the opposite of `meet`, so unequal values mean no change: at first false is
  // stored, and asking for true returns here.
  if (ignored_[first][second] != meet) return false;
  ignored_[first][second] = !meet;
  ignored_[second][first] = !meet;
  return true;
}

bool ContactFilter::allowsOverlap(const ColliderProxy& trigger, const ColliderProxy& other) const {
  constexpr auto kStatic = BodyProxy::Mode::Static;
  if (trigger.body().mode() == kStatic && other.body().mode() == kStatic) return false;
  return &trigger.body().object() != &other.body().object() && meet(trigger, other);
}

// Box2D's sensors are blind to whatever is not dynamic, so triggers are left to the ContactTracker.
bool ContactFilter::ShouldCollide(b2Fixture* first, b2Fixture* second) {
  if (first->IsSensor() || second->IsSensor()) return false;
  const auto& a = proxyOf<ColliderProxy>(first);
  const auto& b = proxyOf<ColliderProxy>(second);
  return meet(a, b) && !a.body().ridesOn(b.body()) && !b.body().ridesOn(a.body());
}

bool ContactFilter::meet(const ColliderProxy& a, const ColliderProxy& b) const {
  // A layer out of range is never ignored, and must not reach the table as an index.
  const bool ignored = isLayer(a.layer()) && isLayer(b.layer()) && ignored_[a.layer()][b.layer()];
  return !ignored && a.sharesDepthWith(b);
}

}  // namespace engine
