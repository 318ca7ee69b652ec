/*
 * Moves, turns or stops a whole zombie. Turning and placing first straighten the figure, if it
 * still has its scr_Zombi, and then act on the root alone; stopping has to visit each body, since
 * each has its own speed.
 */
#include "game/contraptions/zombie_moves.h"

#include "game/play/zombie.h"

namespace game {
namespace {

constexpr float kMirroredFrom = 170;

bool isMirroredBull(ObjectRef zombie) {
  // A bull at 180 degrees counts as mirrored, one at 0 does not. Once turned below the limit he is
  // not swapped again.
  return zombie->name() == "Zombie2" && zombie->localRotation().y > kMirroredFrom;
}

}  // namespace

ObjectRef zombieOf(ObjectRef part) { return part->parent() ? part->parent() : part; }

void turnZombie(ObjectRef zombie, Vec3 degrees) {
  if (const auto zombi = zombie->get<scr_Zombi>()) zombi->straighten();
  if (isMirroredBull(zombie)) {
    for (const ObjectRef& part : zombie->children()) {
      const Vec3 at = part->localPosition();
      part->setLocalPosition({at.x, at.y, -at.z});
    }
  }
  zombie->setRotation(degrees);
}

void placeZombie(ObjectRef zombie, Vec2 point) {
  if (const auto zombi = zombie->get<scr_Zombi>()) zombi->straighten();
  zombie->setXY(point);
}

void stopZombie(ObjectRef zombie) {
  for (const auto& body : zombie->getAllInTree<Body>()) {
    body->setVelocity({0, 0});
    body->setSpin(0);
  }
}

}  // namespace game
