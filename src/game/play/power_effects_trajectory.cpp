// The trajectory power: a line that shows where the shot will fly.

#include "engine/physics/physics_world.h"
#include "game/play/cannon_powers.h"
#include "game/play/trajectory_line.h"

namespace game {
namespace {

constexpr Vec3 kLinePlace{0.5f, -0.05f, 0.1f};
constexpr float kLineDepth = -2.4f;  // before the level, behind the HUD's bar that the path may cross
constexpr float kLineTurn = 270;
constexpr float kLeftwardTurn = 265;
constexpr float kRightwardTurn = 285;

}  // namespace

REGISTER_COMPONENT(TrajectorySimulation);
REGISTER_COMPONENT(TrajectoryForceController);

// Once a level. The state falls by one whoever calls, and the callers set it afterwards.
void CannonPowers::TrajectoryStuff() {
  if (owner().findChild("p_trjLine")) return;
  const ObjectRef line = takeFromPool("p_trjLine");
  if (!line) return;
  line->setParent(object());
  line->setLocalRotation({0, 0, kLineTurn});
  line->setLocalPosition(kLinePlace);
  line->setZ(kLineDepth);
  line->setName("p_trjLine");
  --scr_CannonMove::trj_power;
  if (cannon().powGZ) line->setActive(false);
}

void TrajectorySimulation::load(const Fields& fields) {
  fields.read("segmentCount", segmentCount);
  fields.read("segmentScale", segmentScale);
  fields.read("UpSideChange", UpSideChange);
  fields.read("fireStrength", fireStrength);
}

void TrajectorySimulation::onStart() {
  goCircle = find("p_aim");
  sightLine = get<Line>();
  sightLine->worldSpace = true;
}

void TrajectorySimulation::simulatePath() {
  SetSegments(segmentCount);
  if (!goCircle) return;
  sightLine->points = pathFrom(Vec2(position()), Vec2(goCircle->position()));
}

// Each step takes the velocity first and then the place, so every segment is about segmentScale long.
std::vector<Vec2> TrajectorySimulation::pathFrom(Vec2 from, Vec2 aim) const {
  std::vector<Vec2> points{from};
  Vec2 velocity = (aim - from + Vec2(0, UpSideChange)) * fireStrength;
  segVelocity = velocity;
  for (int i = 1; i < segmentCount; ++i) {
    const float speed = glm::length(velocity);
    const float step = speed > 0 ? segmentScale / speed : 0;
    velocity += Vec2(0, -kGravity) * step;
    points.push_back(points.back() + velocity * step);
  }
  return points;
}

void TrajectoryForceController::onUpdate() {
  CurrentRotation = owner().root()->localRotation().z;
  const bool facesLeft = CurrentRotation >= 90 && CurrentRotation <= 270;
  owner().setLocalRotation({0, 0, facesLeft ? kLeftwardTurn : kRightwardTurn});
}

}  // namespace game
