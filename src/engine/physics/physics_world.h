#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

inline constexpr float kGravity = 9.81f;

// Steps the bodies, and delivers their contacts afterwards.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void step();

  // Layers are 0 to 31. All meet until told otherwise.
  void setLayersMeet(int first, int second, bool meet);
};

}  // namespace engine
