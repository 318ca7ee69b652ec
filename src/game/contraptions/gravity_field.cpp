// The gravity field swallows a zombie whole: it freezes, is drawn into the middle, shrinks and is gone.

#include "game/contraptions/lab_tints.h"
#include "game/contraptions/obstacle.h"
#include "game/contraptions/zombie_moves.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr LabTint kParticleTints[] = {
    {3, {1, 0.36f, 0, 0.58f}}, {4, {0.9f, 0, 0, 0.91f}},     {5, {0, 0.21f, 0.78f, 1}},
    {6, {0.78f, 0, 0.02f, 1}}, {7, {0.7f, 0.55f, 0, 0.27f}}, {8, {0.12f, 0.12f, 0.12f, 0.58f}},
};

constexpr float kPullTime = 0.75f;
constexpr float kShrinkTime = 0.65f;
constexpr double kFlashAfter = 0.4;
constexpr double kGoneAfterFlash = 0.3;
constexpr float kFlashDepth = -3.5f;

// Kinematic bodies no longer answer to gravity or joints, so the tweens alone move the figure.
// Parts may lack a body or collider, but the root must have a body.
void freeze(ObjectRef zombie) {
  for (const ObjectRef& part : zombie->children()) {
    if (const auto body = part->body()) body->kinematic = true;
    if (const auto collider = part->collider()) collider->setEnabled(false);
  }
  zombie->body()->kinematic = true;
}

class scr_Grevity : public Obstacle {
 public:
  void onStart() override {
    Obstacle::onStart();
    // A lab without a row, such as 1 or 2, keeps the template's colour.
    const std::optional<Color> tint = tintForThisLab(kParticleTints);
    const ObjectRef particles = owner().parent()->findChild("Gravity-particle");
    if (tint && particles) particles->getInTree<Particles>()->color = *tint;
  }

  void onTriggerEnter(const Contact& contact) override {
    if (contact.other->tag() != tags::kZombie) return;
    const ObjectRef zombie = zombieOf(contact.other);
    if (zombie == capturing_) return;  // more limbs of the one being taken
    capturing_ = zombie;
    start(capture(zombie));
  }

 private:
  Routine capture(ObjectRef zombie) {
    // The field takes one zombie at a time: it stays shut for 0.4 + 0.3 = 0.7 seconds.
    owner().collider()->setEnabled(false);
    owner().audio()->play();
    freeze(zombie);
    // The body is destroyed at 0.7 seconds, just after the 0.65 given to the shrink and before the
    // 0.75 of the pull has run out.
    moveTo(zombie, axes(Vec2(position())), {.time = kPullTime});
    dampScaleStep(zombie, axes(Vec3(0)), kShrinkTime);
    reward_.claim(keyContaining("GP_RH"));
    co_await seconds(kFlashAfter);
    takeFromPool("a_SoftStar", {Vec2(position()), kFlashDepth});
    co_await seconds(kGoneAfterFlash);
    // Opening before the body is gone cannot catch it again, because freeze() has switched off the
    // colliders of its parts.
    owner().collider()->setEnabled(true);
    destroy(zombie);
  }

  ObjectRef capturing_;
};

}  // namespace

REGISTER_COMPONENT(scr_Grevity);

}  // namespace game
