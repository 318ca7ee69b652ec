#include "game/contraptions/arrow_trap.h"

#include "game/contraptions/kill.h"
#include "game/contraptions/magnet_marker.h"
#include "game/contraptions/spike.h"
#include "game/contraptions/weapon_lessons.h"
#include "game/contraptions/wounds.h"
#include "game/play/aim_marks.h"
#include "game/play/cannon.h"
#include "game/play/gore.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"
#include "game/shell/labs.h"

namespace game {
namespace {

constexpr std::string_view kArrowTag = "Arrow";  // the arrow's own colliders, which it does not hit
constexpr float kForcePerDegree = 10;
constexpr Vec3 kInTheTrap{0.3f, 0, 0.2f};
constexpr double kAim = 1;     // from readying to shooting
constexpr double kReload = 3;  // from shooting to readying the next
constexpr double kLifetime = 4;
constexpr double kAfterHit = 2;
constexpr int kLessonLevel = 141;
const MagnetMarker kArrowMagnet{.at = {0.8f, 0, 0.1f}, .particleSize = 1.5f, .radius = 0.3f};

// On each arrow: it vanishes 4 seconds after it was readied, 2 after it first hits something, or when it
// leaves the screen. An arrow that kills loses this, and stays with its zombie.
class scr_ArrowParent : public Behaviour {
 public:
  void onStart() override {
    after(kLifetime, [this] { destroy(object()); });
  }

  void onLeftView() override { destroy(object()); }

  void onTriggerEnter(const Contact& contact) override {
    if (contact.other->tag() == kArrowTag || !contact.otherCollider->body() || i != 0) return;
    i = 1;
    start(doCollissionStuff());
  }

 private:
  Routine doCollissionStuff() {
    owner().body()->kinematic = false;
    owner().body()->useGravity = true;
    for (const ObjectRef& child : owner().children()) {
      if (child->name() == "Collider1" || child->name() == "PinCollider") destroy(child->body());
    }
    destroy(owner().collider());
    co_await seconds(kAfterHit);
    destroy(object());
  }

  int i = 0;  // 1 once it has hit something
};

// The arrow's head, which impales as a spike does and reports the kill for the trap.
class scr_Arrow : public Behaviour {
 public:
  void onStart() override {
    const Ref<AudioSource> source = owner().audio();
    if (lessGore()) source->clip = kMildStabClip;
    bloodOpecity_ = lessGore();
    arrowGenerator_ = owner().parent()->parent()->get<scr_ArrowGenerator>();
  }

  void onContact(const Contact& contact) override {
    if (contact.ownCollider->object() != object() || !strikesLiveZombie(contact)) return;
    const Kill kill(contact);
    stab(kill);
    if (!arrowGenerator_ || arrowGenerator_->zombiCount != 0) {
      scoreLaterKill(kill.part->position());
      // A body that a gear has crushed has no zombie behaviour left, and goes by itself.
      sendOptional(kill.zombie, "destroyBall", 1);
      return;
    }
    firstKill(kill);
  }

 private:
  void stab(const Kill& kill) {
    const ObjectRef blood = spillBlood("zombie-blood", kill.point);
    if (blood) blood->setParent(object());
    guarded([&] {
      owner().audio()->play();
      scream(kill, Wound::Stab, bloodOpecity_);
    });
    impale(kill, owner().parent()->body(), bloodOpecity_);
  }

  void firstKill(const Kill& kill) {
    const ObjectRef arrow = owner().parent();
    const bool hadBody = static_cast<bool>(owner().body());
    arrowGenerator_->zombiCount = 1;
    destroy(arrow->get<scr_ArrowParent>());
    destroy(owner().body());
    stripZombie(kill.zombie);
    owner().setLayer(layers::kSpentWeapon);
    scr_MC_Play::lowerTarget();
    retireAimMarksAt(arrow->position());
    scoreFirstKill(kill, kill.part->position());
    layGhostToRest(kill, object(), hadBody);
    completeLevelIfWon();
    guarded([&] { destroy(arrow->root()->findChild("ttrGO")); });
    removeMagnetMarker(arrow);
    if (currentLevel() == kLessonLevel) stopHintBlinking();
    countFirstKill(kill, {.countsHigherTypes = true});
  }

  bool bloodOpecity_ = false;  // as it was when the arrow was readied
  Ref<scr_ArrowGenerator> arrowGenerator_;
};

}  // namespace

REGISTER_COMPONENT(scr_ArrowGenerator);
REGISTER_COMPONENT(scr_ArrowParent);
REGISTER_COMPONENT(scr_Arrow);

void scr_ArrowGenerator::onStart() {
  scr_MC_Play::countTarget();
  start(fireArrow(), "fireArrow");
  fireForce_ = owner().localRotation().x * kForcePerDegree;
  owner().setLocalRotation({0, 0, owner().localRotation().z});
}

Routine scr_ArrowGenerator::fireArrow() {
  const Ref<Animator> machine = owner().animator();
  while (zombiCount == 0) {
    const ObjectRef arrow = instantiate("LC_Objects/p_ArrowCheck");
    putOnWeaponLayer(arrow);
    arrow->setRotation(owner().localRotation());
    arrow->setParent(object());
    arrow->setLocalPosition(kInTheTrap);
    arrow->body()->kinematic = true;
    if (power_state::inEffect(scr_CannonMove::magnet_power)) attachMagnetMarker(arrow, kArrowMagnet);

    co_await seconds(kAim);
    if (zombiCount == 0 && arrow) {
      arrow->body()->kinematic = false;
      arrow->body()->addImpulse(arrow->right() * fireForce_);
      machine->play();
      owner().audio()->play();
    }
    co_await seconds(kReload);
  }
}

}  // namespace game
