// The box pump, the rotating movers and the small helpers that make level objects move or sound. Fast bodies
// need no guard against passing through thin things: the physics cuts their steps short.

#include "game/contraptions/obstacle.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr float kNozzleDepth = -2.4f;
constexpr float kBoxDepth = -2;
constexpr Vec2 kDropImpulse{0, -70};
constexpr double kHideTime = 0.3;
constexpr double kDropTime = 1;
constexpr int kBoxPictures = 3;

// The pump's one box. It pays once, the first time a zombie meets it, and is fetched back to the nozzle
// wherever it has got to.
class scr_PumpBox : public Obstacle {
 public:
  void onContact(const Contact& contact) override {
    if (contact.other->tag() != tags::kZombie) return;
    reward_.claim("GP_PBZ_30");
    if (impactOf(contact) > kSilentBump && !isRunning(kQuiet)) playZombieSound(impactOf(contact));
  }

  void onLeftView() override { leavePlay(); }

 private:
  static constexpr float kSilentBump = 2;
  static constexpr float kVolumePerImpact = 0.1f;
  static constexpr const char* kQuiet = "playZombieSound";

  void playZombieSound(float impact) {
    scr_MC_Play::playCommonSounds(CommonSound::ZombieCollide, impact * kVolumePerImpact);
    after(
        1.5, [] {}, kQuiet);
  }
};

class scr_BoxPump : public Behaviour {
 public:
  void onStart() override {
    owner().setZ(kNozzleDepth);
    animatedSprite = owner().animator();
    start(fallBoxes());
  }

  void onDestroy() override { destroy(go_Box); }

 private:
  Routine fallBoxes() {
    go_Box = takeFromPool("p_PumpBox1");
    if (!go_Box) co_return;
    go_Box->setName("p_PumpBox");
    // The box only moves out of view while hidden, and must come back.
    go_Box->setTag(tags::kChain);
    go_Box->sprite()->setEnabled(false);
    go_Box->add<scr_PumpBox>();
    co_await seconds(1);
    while (go_Box) {
      hide();
      co_await seconds(kHideTime);
      if (!go_Box) break;
      drop();
      co_await seconds(kDropTime);
    }
    // Someone took the box away: the pump has nothing left to push.
    if (animatedSprite) animatedSprite->stop();
  }

  void hide() {
    go_Box->sprite()->setEnabled(false);
    Body& body = *go_Box->body();
    body.kinematic = true;
    body.useGravity = false;
    go_Box->collider()->setEnabled(false);
    go_Box->sprite()->show(fmt::format("box-{}", randomInt(1, kBoxPictures)));
    animatedSprite->play(0);
  }

  void drop() {
    go_Box->setRotation(Vec3(0));
    go_Box->setPosition({Vec2(position()), kBoxDepth});
    Body& body = *go_Box->body();
    body.kinematic = false;
    body.useGravity = true;
    body.setVelocity({0, 0});
    go_Box->sprite()->setEnabled(true);
    go_Box->collider()->setEnabled(true);
    body.addImpulse(kDropImpulse);
  }

  Ref<Animator> animatedSprite;
  ObjectRef go_Box;
};

// Turns for ever, in whole turns about the depth axis.
void spin(Behaviour& mover, float turns, float loopTime) {
  rotateBy(mover.object(), turns * 360, {.time = loopTime, .ease = Ease::Linear, .loop = Loop::Repeat});
}

class scr_MovingObj : public Behaviour {
 public:
  void onStart() override { spin(*this, -3, 5); }
};

// A level turns it by more than 250 degrees to have it turn anticlockwise.
class scr_rotatedWheel : public Behaviour {
 public:
  void onStart() override { spin(*this, owner().root()->rotation().z > 250 ? 1 : -1, 3); }
};

// Sounds that an animation calls for by its events.
class playAudios : public Behaviour {
 public:
  playAudios() {
    listen("playClip", [this] { owner().audio()->playOnce(audioClip); });
    listen("playClip2", [this] { owner().audio()->playOnce(audioClip2); });
  }
  void load(const Fields& fields) override {
    fields.read("audioClip", audioClip);
    fields.read("audioClip2", audioClip2);
  }

 private:
  std::string audioClip;
  std::string audioClip2;
};

}  // namespace

REGISTER_COMPONENT(scr_BoxPump);
REGISTER_COMPONENT(scr_MovingObj);
REGISTER_COMPONENT(scr_rotatedWheel);
REGISTER_COMPONENT(playAudios);

}  // namespace game
