#include "game/powers/magnet_field.h"

#include "game/play/zombie.h"

namespace game {
namespace {

constexpr float kPullTime = 0.5f;
constexpr float kArmedTime = 2;
constexpr float kOffTime = 0.2f;

// These weapons turn their collider object, and the field is to stay upright beside it.
bool isSwingingCollider(ObjectRef holder) {
  return holder->name() == "collider_sickle" || holder->name() == "collider_spear";
}

}  // namespace

REGISTER_COMPONENT(scr_PowMegnet);

void scr_PowMegnet::onStart() {
  goCollider = owner().parent();
  if (goCollider && isSwingingCollider(goCollider)) owner().setParent(goCollider->parent());
  owner().setName("p_mgtCollider");
}

void scr_PowMegnet::onTriggerEnter(const Contact& contact) {
  const ObjectRef part = contact.other;
  if (part->tag() != tags::kZombie || !part->parent() || !goCollider) return;
  const ObjectRef zombie = part->parent();
  try {
    // The parts too, or they would drag the root on: the whole figure stops and falls.
    for (const auto& body : zombie->getAllInTree<Body>()) body->setVelocity({0, 0});
    const Vec3 pull = goCollider->position();
    dampMoveStep(zombie, {.x = pull.x, .y = pull.y}, kPullTime);
  } catch (const Error& failure) {
    logError(fmt::format("*****************Here the exception{}", failure.what()));
    return;
  }
  if (check == 1) start(setActiveAgain(), "setActiveAgain");
}

Routine scr_PowMegnet::setActiveAgain() {
  check = 0;
  co_await seconds(kArmedTime);
  owner().collider()->setEnabled(false);
  co_await seconds(kOffTime);
  owner().collider()->setEnabled(true);
  check = 1;
}

}  // namespace game
