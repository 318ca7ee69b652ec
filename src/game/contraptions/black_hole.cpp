// A pair of portal gates from one template: a zombie that flies into the entry comes out of the exit with the
// speed it had. It is no target and no obstacle.

#include "game/contraptions/lab_tints.h"
#include "game/contraptions/obstacle.h"
#include "game/contraptions/zombie_moves.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr std::string_view kEntryTag = "BlackWholeGate_0";
constexpr std::string_view kExitTag = "BlackWholeGate_1";
constexpr double kPairingTime = 1;
constexpr double kClosedAfterTransfer = 0.55;
constexpr float kTurnOnExit = 100;
constexpr float kBullShift = 0.3f;
constexpr float kFlashDepth = -3.5f;

// On the gate's child, which carries the trigger.
class scr_BlackWhole : public Behaviour {
 public:
  void onStart() override {
    const bool isExit = owner().root()->rotation().x > 0;
    if (isExit) {
      owner().setTag(kExitTag);
      owner().setLocalRotation(Vec3(0));
      destroy(child("GS_BlackHole_Back"));
      destroy(owner().audio());
      destroy(Ref<Component>(this));
      return;
    }
    owner().setTag(kEntryTag);
    destroy(child("GS_BlackHole"));
    start(setOutPosition());
  }

  void onTriggerEnter(const Contact& contact) override {
    // Until it has found its exit it is only a picture.
    if (contact.other->tag() != tags::kZombie || !goOtherBlackWholePos) return;
    start(transfer(zombieOf(contact.other)));
  }

  void onDestroy() override { goOtherBlackWholePos = {}; }

 private:
  Routine setOutPosition() {
    co_await seconds(kPairingTime);
    goOtherBlackWholePos = findWithTag(kExitTag);
    if (goOtherBlackWholePos) destroy(goOtherBlackWholePos->collider());
  }

  Routine transfer(ObjectRef zombie) {
    const ObjectRef exit = goOtherBlackWholePos;
    const float exitAngle = exit->parent() ? exit->parent()->localRotation().z : 0;
    owner().collider()->setEnabled(false);  // the other limbs follow the body, not the gate
    // The bull comes out a little behind the gate, and unturned.
    if (zombie->name() == "Zombie2") {
      const Vec3 at = exit->localPosition();
      placeZombie(zombie, exit->frame().point({at.x - kBullShift, at.y}));
      turnZombie(zombie, {0, 0, exitAngle});
    } else {
      placeZombie(zombie, Vec2(exit->position()));
      guarded([&] { turnZombie(zombie, {0, 0, exitAngle + kTurnOnExit}); });
    }
    takeFromPool("a_SoftStar", {Vec2(position()), kFlashDepth});
    takeFromPool("a_SoftStar", {Vec2(exit->position()), kFlashDepth});
    owner().audio()->play();
    co_await seconds(kClosedAfterTransfer);
    owner().collider()->setEnabled(true);
    if (zombiCount == 0) {
      zombiCount = 1;
      addPoints(TouchReward::kPoints);
      countGoal("GP_BH_60");
    }
  }

  ObjectRef goOtherBlackWholePos;  // the exit, found a second after the start
  int zombiCount = 0;              // 1 once a zombie has passed
};

constexpr LabTint kParticleTints[] = {
    {1, {0.3f, 0.3f, 0.3f, 0.5f}},   {2, {0.11f, 0.11f, 0.11f, 0.5f}}, {3, {0.13f, 0.2f, 0.07f, 0.5f}},
    {4, {0.13f, 0.2f, 0.07f, 0.5f}}, {5, {0.9f, 0, 0.2f, 1}},          {6, {0.3f, 0.3f, 0.3f, 0.5f}},
    {7, {0.13f, 0.2f, 0.07f, 0.5f}},
};

class BlackholeParticleColorSet : public Behaviour {
 public:
  void onStart() override { SetObjectColor(); }

 private:
  void SetObjectColor() {
    if (const std::optional<Color> tint = tintForThisLab(kParticleTints))
      owner().getInTree<Particles>()->color = *tint;
  }
};

}  // namespace

REGISTER_COMPONENT(scr_BlackWhole);
REGISTER_COMPONENT(BlackholeParticleColorSet);

}  // namespace game
