// The electric spark: on for a second, off for a second. It takes a zombie out of play, and is no target.

#include "game/contraptions/obstacle.h"
#include "game/contraptions/wooden_box.h"
#include "game/contraptions/zombie_moves.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr double kPhase = 1;
constexpr float kJolt = 1.5f;
constexpr float kBallDepth = -7;
constexpr double kFallTime = 1.5;
constexpr int kPiecesPerZombie = 6;

class scr_Spark : public Behaviour {
 public:
  void onStart() override { start(flash()); }

  void onTriggerEnter(const Contact& contact) override {
    if (contact.other->tag() == tags::kZombie) {
      start(electrocute(contact.other));
    } else if (isWoodenBox(contact.other)) {
      start(breakWoodenBox(contact.other, {.sawdust = false}));
    }
  }

 private:
  Routine flash() {
    const Ref<Animator> animatedSprite = owner().animator();
    for (;;) {
      animatedSprite->play(0);
      switchOn(true);
      co_await seconds(kPhase);
      switchOn(false);
      co_await seconds(kPhase);
    }
  }

  void switchOn(bool on) {
    setVisible(object(), on);
    owner().collider()->setEnabled(on);
  }

  // The body and each limb are retagged before any wait, so the other limbs that touch it count for nothing.
  Routine electrocute(ObjectRef part) {
    const ObjectRef zombie = zombieOf(part);
    zombie->setTag(tags::kZombiePiece);
    takeFromPool("a_ElectricBall", {Vec2(part->position()), kBallDepth});
    owner().audio()->play();
    for (const ObjectRef& limb : zombie->children()) {
      limb->setTag(tags::kZombiePiece);
      if (const auto collider = limb->collider()) collider->setEnabled(false);
      if (const auto body = limb->body()) body->addImpulse({0, kJolt});
      destroy(limb->get<Joint>());
    }
    if (reward_.claim()) countGoalsOfFirstZombie();
    co_await seconds(kFallTime);
    destroy(zombie);
  }

  static void countGoalsOfFirstZombie() {
    countGoal("GP_ES_75", 1, GoalScope::Every);
    countGoal("GP_ZParts_500", kPiecesPerZombie, GoalScope::Every);
  }

  TouchReward reward_;
};

}  // namespace

REGISTER_COMPONENT(scr_Spark);

}  // namespace game
