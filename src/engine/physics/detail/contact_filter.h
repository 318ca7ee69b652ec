/*
 * Keeps the table of layers that ignore each other, and consults it for solid contacts and trigger
 * overlaps alike.
 */
#pragma once

#include <array>
#include <bitset>

#include "engine/physics/detail/collider_proxy.h"

namespace engine {

// Decides which colliders can meet.
class ContactFilter : public b2ContactFilter {
 public:
  // Returns whether that is a change.
  bool setLayersMeet(int first, int second, bool meet);
  bool allowsOverlap(const ColliderProxy& trigger, const ColliderProxy& other) const;
  bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

 private:
  static constexpr int kLayerCount = 32;

  static bool isLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
  bool meet(const ColliderProxy& a, const ColliderProxy& b) const;

  // Symmetric, and clear at first, so that every layer meets every other until setLayersMeet says
  // otherwise.
  std::array<std::bitset<kLayerCount>, kLayerCount> ignored_;
};

}  // namespace engine
