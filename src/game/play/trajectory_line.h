#pragma once

#include <vector>

#include "game/common.h"

namespace game {

// The path that a shot would take, drawn from the cannon through the aim marker. The template's values are
// tuned so that the path lies on the flight of a fired zombie's body.
class TrajectorySimulation : public Behaviour {
 public:
  static inline Vec2 segVelocity{0};  // the launch velocity of the last path

  Ref<Line> sightLine;
  ObjectRef goCircle;  // the aim marker
  int segmentCount = 200;
  float segmentScale = 1;  // the length of one segment
  float UpSideChange = 2.6f;
  float fireStrength = 1.36f;

  void load(const Fields& fields) override;
  void onStart() override;
  void onUpdate() override { simulatePath(); }

  void simulatePath();
  void SetSegments(int count) { segmentCount = count; }

  // The points of the path from `from` with that aim, as simulatePath draws them.
  std::vector<Vec2> pathFrom(Vec2 from, Vec2 aim) const;
};

// Turns the line to suit the side that the cannon faces. It leaves the strength alone, as the path would then
// no longer match the shot.
class TrajectoryForceController : public Behaviour {
 public:
  float CurrentRotation = 0;

  void onUpdate() override;
};

}  // namespace game
