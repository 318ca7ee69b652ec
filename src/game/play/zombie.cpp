/*
 * Ends the life of a fired zombie and keeps its root in line with its parts. Two routines can
 * remove the body: a lifetime countdown and a shorter one for leaving the view. They share
 * zombieActive_, which calls off the second.
 */
#include "game/play/zombie.h"

#include "game/energy_goals/goals.h"
#include "game/play/game_play_object.h"

namespace game {
namespace {

constexpr float kLifeTime = 5;
constexpr float kQuickLifeTime = 2;
constexpr float kPuffTime = 1;
constexpr float kLongestAbsence = 1.5f;
constexpr float kLoosePieceWeighting = 3;

// Marks the ghost's body.
class scr_ZombieGhost : public Behaviour {};

}  // namespace

REGISTER_COMPONENT(scr_Zombi);
REGISTER_COMPONENT(scr_ZombieGhost);

scr_Zombi::scr_Zombi() { listen("destroyBall", &scr_Zombi::destroyBall); }

void scr_Zombi::load(const Fields& fields) { fields.read("a_ZombieGone", a_ZombieGone_); }

void scr_Zombi::onStart() { owner().add<GamePlayObject>(); }

void scr_Zombi::onLeftView() { start(removeIfStillAway()); }

Routine scr_Zombi::removeIfStillAway() {
  // onEnteredView sets this back to true, so a body that returns within 1.5 seconds survives.
  zombieActive_ = false;
  co_await seconds(kLongestAbsence);
  if (!zombieActive_) destroy(object());
}

Routine scr_Zombi::destroyBall(bool quickDestroy) {
  // A frozen level (pause, a shop over play) holds the body in the air, and gives it back as it was.
  for (float left = quickDestroy ? kQuickLifeTime : kLifeTime; left > 0;) {
    co_await nextTick();
    // Only unfrozen ticks count: with 5 seconds to live and a 3 second pause, the body goes after
    // 8. A missing body does not stop the clock.
    if (const auto body = owner().body(); !body || !body->frozen()) left -= kTickSeconds;
  }
  if (doomed()) co_return;
  for (const ObjectRef& part : owner().children()) destroy(part);
  // Keeps a pending removeIfStillAway from cutting the puff short.
  zombieActive_ = true;
  takeFromPool("CFXM_Virus", Vec3(Vec2(owner().frame().point(owner().body()->centreOfMass)), position().z))
      ->setParent(object());
  // Without its parts the root would fall through everything, and take the puff along.
  owner().body()->kinematic = true;
  if (const auto source = owner().audio()) source->playOnce(a_ZombieGone_);

  co_await seconds(kPuffTime);
  if (owner().doomed()) co_return;
  destroy(object());
  if (tag() == tags::kZombie) countGoal("GP_SaveZ_Weapons_75");
}

void scr_Zombi::seatRoot(Vec3 position, float angle) {
  const std::vector<ObjectRef> parts = owner().children();
  // Detached first, or moving the root would carry the parts with it.
  for (const ObjectRef& part : parts) part->setParent({});
  owner().setPosition(position);
  owner().setAngle(angle);
  for (const ObjectRef& part : parts) part->setParent(object());

  const ObjectRef chest = child("Chest");
  // The centre of mass is in the root's own frame, so it must be worked out again once the root
  // has moved.
  owner().body()->centreOfMass = owner().frame().localPoint(Vec2(chest->position()));
  if (const auto joint = chest->get<HingeJoint>()) joint->connectTo(owner().body());
}

void scr_Zombi::straighten() {
  const ObjectRef chest = owner().findChild("Chest");
  // A centre of mass at zero means that the root already sits on the chest, and nothing is done.
  if (chest && owner().body()->centreOfMass != Vec2(0)) seatRoot(chest->position(), chest->rotation().z);
}

ObjectRef makeZombie(int type) {
  const ObjectRef zombie = takeFromPool(fmt::format("Zombie_{}", type));
  zombie->setName(fmt::format("Zombie{}", type));
  return zombie;
}

// Multiplies the present mass, so call it once for a part: a second call would make it nine times
// as heavy.
void weighAsLoosePiece(ObjectRef part) { part->body()->mass *= kLoosePieceWeighting; }

}  // namespace game
