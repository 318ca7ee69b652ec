// Two meshing wheels crush a zombie caught between them. Both wheels are the same level object; the one
// turned beyond 250 degrees is only there to mesh with the other.

#include "engine/tween/idle_motion.h"
#include "game/contraptions/target_weapon.h"
#include "game/contraptions/weapon_lessons.h"
#include "game/contraptions/wounds.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"
#include "game/shell/labs.h"

namespace game {
namespace {

constexpr std::string_view kGearTag = "GearWheel";  // the roots, until the target wheel takes its own off
constexpr float kPartnerFromDegrees = 250;
constexpr float kAboveMidway = 0.15f;
constexpr float kHalfTooth = 360.0f / 14 / 2;
constexpr float kRemovalDelay = 3;
constexpr float kWinDelay = 2;
constexpr int kBlinkLevel = 15;
constexpr int kBlinkCycles = 15;
constexpr float kBlinkStep = 0.2f;
constexpr double kBlinkTick = 0.07;

}  // namespace

class scr_GearCollider : public TargetWeapon {
 public:
  void load(const Fields& fields) override { fields.read("a_ZombieCrush", a_ZombieCrush_); }

  void onStart() override {
    TargetWeapon::onStart();
    if (root()->rotation().z > kPartnerFromDegrees) return becomePartner();
    root()->setTag(kUntagged);
    partner_ = findWithTag(kGearTag);
    // A lone target wheel keeps its crusher where the template put it.
    if (partner_) {
      const float midway = (partner_->position().y - root()->position().y) * 0.5f + kAboveMidway;
      owner().setLocalY(midway);
    }
    if (currentLevel() == kBlinkLevel) {
      for (const Ref<Sprite>& sprite : owner().parent()->getAllInTree<Sprite>())
        start(decreaseAlpha(sprite), "decreaseAlpha");
    }
  }

  void onContact(const Contact& contact) override {
    if (contact.ownCollider->object() != object() || !strikesLiveZombie(contact)) return;
    start(killZombie(Kill(contact)));
  }

  bool magnetTakesFirstOnly() const override { return true; }

 private:
  MagnetMarker magnetMarker() const override { return {.at = {0, 0.7f, 0}}; }
  std::string_view mildKillClip() const override { return "Zombie Scream/ZombieScreamCrush-Gore"; }

  // The partner is no target: its tap target moves off the crusher, which goes. Its wheel turns the other
  // way, a half tooth on, to mesh.
  void becomePartner() {
    scr_MC_Play::uncountTarget();
    const ObjectRef wheel = owner().parent()->child("Wheel");
    wheel->get<Spin>()->speed *= -1;
    wheel->setLocalAngle(wheel->localRotation().z + kHalfTooth);
    if (const ObjectRef tapTarget = owner().findChild("ttrGO")) tapTarget->setParent(owner().parent());
    destroy(object());
  }

  // Tears the struck part loose; the rest of the body hangs on until it is removed.
  void crush(const Kill& kill) {
    kill.part->setTag(kUntagged);
    kill.part->collider()->setEnabled(false);
    guarded([&] {
      owner().audio()->play();
      owner().audio()->playOnce(a_ZombieCrush_);
    });
    if (kill.ofGhost) {
      for (const ObjectRef& part : kill.zombie->children()) {
        part->setTag(kUntagged);
        part->body()->useGravity = true;
      }
    }
    spillBlood("zombie-blood-gearwheel", kill.point);
    destroy(kill.zombie->get<scr_Zombi>());
    destroy(kill.part->get<Joint>());
    kill.part->body()->useGravity = true;
  }

  Routine killZombie(Kill kill) {
    crush(kill);
    if (armed()) {
      co_await firstKill(kill);
    } else if (kill.zombie->tag() == tags::kZombie) {  // once for each zombie, however many parts it loses
      kill.zombie->setTag(kUntagged);
      scoreLaterKill(kill.part->position());
    }
    co_await seconds(kRemovalDelay);
    if (kill.part && kill.part->collider()) destroy(kill.zombie);
  }

  Routine firstKill(Kill kill) {
    kill.zombie->setTag(kUntagged);
    disarm();
    guarded([&] { objectBloodImg(); });
    removeTapTarget();
    if (partner_) destroy(partner_->findDescendant("ttrGO"));
    scoreFirstKill(kill, position());
    if (scr_MC_Play::levelWon()) {
      co_await seconds(kWinDelay);
      completeLevelIfWon();
    }
    removeMagnetMarker(object());
    if (currentLevel() == kBlinkLevel) endBlinking();
    countFirstKill(kill, {.own = "GP_GW_35"});
  }

  void objectBloodImg() {
    owner().parent()->child("Wheel")->sprite()->show("14-wheel-blood");
    if (partner_) partner_->findDescendant("Wheel")->sprite()->show("14-wheel-blood");
  }

  // The lesson of its level: the wheels flush red until the first kill.
  Routine decreaseAlpha(Ref<Sprite> sprite) {
    for (int cycle = 0; cycle < kBlinkCycles; ++cycle) {
      float v = 1;
      for (; v >= 0; v -= kBlinkStep) {
        sprite->color = {1, v, v, 1};
        co_await seconds(kBlinkTick);
      }
      for (v = 0; v <= 1; v += kBlinkStep) {
        sprite->color = {1, v, v, 1};
        co_await seconds(kBlinkTick);
      }
      sprite->color = kWhite;
    }
  }

  void endBlinking() {
    stopHintBlinking();
    stop("decreaseAlpha");
    for (const Ref<Sprite>& sprite : owner().parent()->getAllInTree<Sprite>()) sprite->color = kWhite;
  }

  std::string a_ZombieCrush_;
  ObjectRef partner_;
};

REGISTER_COMPONENT(scr_GearCollider);

}  // namespace game
