// What the two cannons stand on.

#include "game/common.h"

namespace game {
namespace {

// The plain cannon's stand is a child of the barrel, but neither turns nor recoils with it.
class CannonStand : public TickingComponent {
 public:
  void advance() override {
    const ObjectRef barrel = owner().parent();
    if (!place_ || !isTweening(barrel)) place_ = barrel->position();
    owner().setXY(*place_);
    owner().setAngle(0);
  }

 private:
  std::optional<Vec2> place_;
};

// Drives the wheeled cannon's carriage to and fro. A level file gives the distance as the root's rotation x,
// and the time as its rotation y.
class scr_Cannon3Anim : public Behaviour {
 public:
  void onStart() override {
    const ObjectRef root = owner().root();
    const Vec3 given = root->rotation();
    root->setRotation({0, 0, given.z});
    if (given.x == 0 || given.y == 0) return;

    const TweenOptions drive{.time = given.y, .ease = Ease::Linear, .loop = Loop::PingPong, .local = true};
    moveTo(object(), {.x = owner().localPosition().x + given.x}, drive);
    rotateTo(child("wheel1"), {.z = -720}, drive);
    rotateTo(child("wheel2"), {.z = -720}, drive);
  }
};

}  // namespace

REGISTER_COMPONENT(CannonStand);
REGISTER_COMPONENT(scr_Cannon3Anim);

}  // namespace game
