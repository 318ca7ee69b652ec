#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Simulation;

inline constexpr float kGravity = 9.81f;
// Enough for a figure to stay whole when only its root is thrown.
inline constexpr int kVelocityIterations = 16;
inline constexpr int kPositionIterations = 20;

// Steps the bodies, and delivers their contacts afterwards.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void step();

  // Layers are 0 to 31. All meet until told otherwise.
  void setLayersMeet(int first, int second, bool meet);

 private:
  friend class Body;
  friend class Collider;
  friend class Joint;

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
