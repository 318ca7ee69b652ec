// The pumpkin bites with its lid: each time the lid shuts, the mouth is solid for a while, and what touches
// it then is cut up as a saw would. The level codes how a pumpkin moves in its rotation and scale.

#include "game/contraptions/cutting_weapon.h"
#include "game/contraptions/wounds.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr std::string_view kSpinning = "p_PumpkinRotate";
constexpr std::string_view kFlying = "p_PumpkinMove";
constexpr std::string_view kLid = "TopPump";
constexpr float kBackwardFromDegrees = 300;  // a coded angle from here on counts down from 360
constexpr float kMostStartDelay = 1.5f;
constexpr float kLidSwing = 40;
constexpr float kLidSwingTime = 0.3f;
constexpr float kWingFlap = -60;
constexpr float kWingFlapTime = 0.05f;
constexpr double kBiteSeconds = 1.6;
constexpr Vec3 kMirroredEyes{-1.3f, 0, 0.01f};

float signedCode(float degrees) { return degrees > kBackwardFromDegrees ? degrees - 360 : degrees; }

}  // namespace

class scr_Pumpkin : public CuttingWeapon {
 public:
  void onStart() override {
    CuttingWeapon::onStart();
    goTopPump_ = owner().parent()->child(kLid);
    shutLid_ = goTopPump_->sprite()->imageName();
    const ObjectRef body = owner().parent();
    const Vec3 code = body->localRotation();
    if (contains(body->name(), kSpinning)) {
      spin(body, code.x);
    } else {
      move(body, code);
    }
    body->setLocalScale(Vec3(1));
    start(rockLid(randomFloat(0, kMostStartDelay)));
  }

  void onTriggerEnter(const Contact& contact) override {
    if (contact.ownCollider->object() != object()) return;
    if (contact.other->name() == kLid) return start(bite());
    const ObjectRef zombie = contact.other->parent();
    // A ghost passes through solids, so it is cut on entry; each once, by its live tag.
    if (zombie && contains(zombie->name(), "ZombieGhost") && contact.other->tag() == tags::kZombie)
      cutGhost(Kill(contact));
  }

 private:
  MagnetMarker magnetMarker() const override {
    return {.at = {-1, 0.5f, 0}, .scale = Vec3(2, 2, 1), .particleSize = 3};
  }

  // A whole turn each `code` seconds, or the other way in 360 - `code`.
  void spin(ObjectRef body, float code) {
    const bool forward = code < kBackwardFromDegrees;
    rotateBy(body, forward ? 360 : -360,
             {.time = forward ? code : 360 - code, .ease = Ease::Linear, .loop = Loop::Repeat});
    body->setLocalRotation({0, body->localRotation().y, body->localRotation().z});
  }

  void move(ObjectRef body, Vec3 code) {
    if (code.x != 0 || code.y != 0) {
      const Vec3 offset{signedCode(code.x), signedCode(code.y), 0};
      moveTo(body, axes(body->position() + offset),
             {.time = body->localScale().z, .ease = Ease::Linear, .loop = Loop::PingPong});
      rotateBy(body->findChild("wing"), kWingFlap,
               {.time = kWingFlapTime, .ease = Ease::Linear, .loop = Loop::PingPong});
    }
    if (body->localScale().x < 0) {
      body->setLocalRotation({0, 180, -code.z});
      for (const ObjectRef& child : body->children()) {
        child->setLocalZ(-child->localPosition().z);
      }
      if (!contains(body->name(), kFlying)) goTopPump_->child("eyes")->setLocalPosition(kMirroredEyes);
    } else {
      body->setLocalRotation({0, 0, code.z});
    }
  }

  Routine rockLid(float delay) {
    co_await seconds(delay);
    rotateBy(goTopPump_, kLidSwing,
             {.time = kLidSwingTime, .ease = Ease::OutQuad, .delay = 1, .loop = Loop::PingPong});
  }

  // The lid has shut: the mouth is solid for a while.
  Routine bite() {
    owner().collider()->role = Collider::Role::Solid;
    co_await seconds(kBiteSeconds);
    owner().collider()->role = Collider::Role::Trigger;
  }

  // Its first kill shuts the mouth for good.
  void objectBloodImg() override {
    stopTweens(goTopPump_);
    if (!contains(owner().parent()->name(), kFlying)) {
      goTopPump_->animator()->stop();
      goTopPump_->sprite()->show(shutLid_);
    }
    goTopPump_->setLocalRotation(Vec3(0));
  }

  void cutGhost(const Kill& kill) {
    owner().audio()->play();
    scream(kill, Wound::Cut, mild());
    spillBlood("blood-saw-gilli-wheel-mine", kill.part->position());
    spillBlood("blood-saw", kill.part->position());
    dismember(kill, mild());
    destroy(kill.zombie);
    if (!armed()) return scoreLaterKill(position());
    disarm();
    objectBloodImg();
    removeTapTarget();
    scoreFirstKill(kill, position());
    completeLevelIfWon();
    removeMagnetMarker(object());
    ++scr_CannonMove::TOTALKILLEDZOMBIE;  // and no goal, for a ghost
  }

  ObjectRef goTopPump_;
  std::string shutLid_;  // the first picture of its animation
};

// On the pumpkin's root. A pumpkin turned about to face the other way keeps its mouth and eyes in front.
class pumpkin : public Behaviour {
 public:
  void onStart() override {
    after(0.1, [this] {
      if (owner().localRotation().y <= 175) return;
      flipDepth(child("Mouth"));
      flipDepth(child("TopPump")->childAt(0));
    });
  }

 private:
  static void flipDepth(ObjectRef object) {
    if (object) object->setLocalZ(-object->localPosition().z);
  }
};

REGISTER_COMPONENT(scr_Pumpkin);
REGISTER_COMPONENT(pumpkin);

}  // namespace game
