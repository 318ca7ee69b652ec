// The spring and the fan, which throw a zombie along their own up.

#include "game/contraptions/obstacle.h"
#include "game/contraptions/zombie_moves.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr std::string_view kThrownCrate = "Objects_Wooden4";  // the one crate that springs take

// The root's own up is the push's direction, once it has been turned to face the thrower's way.
void kickAlongUp(ObjectRef thrown, float impulse) { thrown->body()->addImpulse(thrown->up() * impulse); }

// The spring's pad. Its root plays the bounce.
class scr_Spring : public Obstacle {
 public:
  void onStart() override {
    animatedSprite_ = owner().root()->animator();
    Obstacle::onStart();
  }

  void onContact(const Contact& contact) override {
    const ObjectRef other = contact.other;
    if (other->tag() != tags::kZombie && other->tag() != kThrownCrate) return;
    if (!owner().collider()->enabled()) return;  // a second limb in the same step
    start(launch(other->tag() == tags::kZombie ? zombieOf(other) : other->root()));
  }

  void onDestroy() override { animatedSprite_ = {}; }

 private:
  static constexpr float kImpulse = 40;
  static constexpr double kRestTime = 0.7;

  Routine launch(ObjectRef thrown) {
    if (animatedSprite_) animatedSprite_->play(0);
    owner().audio()->play();
    owner().collider()->setEnabled(false);
    turnZombie(thrown, owner().root()->rotation());
    // The whole figure's old speed goes, or the limbs would pull against the kick.
    stopZombie(thrown);
    kickAlongUp(thrown, kImpulse);
    reward_.claim("GP_Spring_80");
    co_await seconds(kRestTime);
    owner().collider()->setEnabled(true);
  }

  Ref<Animator> animatedSprite_;
};

// The fan's air stream, a trigger in front of its blades.
class scr_Fan : public Obstacle {
 public:
  void onTriggerEnter(const Contact& contact) override {
    if (contact.other->tag() != tags::kZombie) return;
    if (!isRunning(kSounding)) playSound();
    const ObjectRef zombie = zombieOf(contact.other);
    turnZombie(zombie, owner().root()->rotation());
    kickAlongUp(zombie, kEntryImpulse);
    reward_.claim("GP_Fan_75");
  }

  // Each limb in the stream adds its push, every physics step.
  void onTriggerStay(const Contact& contact) override {
    if (contact.other->tag() == tags::kZombie) kickAlongUp(zombieOf(contact.other), kStreamImpulse);
  }

 private:
  static constexpr float kEntryImpulse = 9;
  static constexpr float kStreamImpulse = 0.3f;
  static constexpr const char* kSounding = "playSound";

  void playSound() {
    owner().audio()->play();
    after(
        1, [] {}, kSounding);
  }
};

}  // namespace

REGISTER_COMPONENT(scr_Spring);
REGISTER_COMPONENT(scr_Fan);

}  // namespace game
