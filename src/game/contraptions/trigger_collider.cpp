/*
 * Kills by impaling: a zombie that enters the trigger is fixed to the weapon's body, and what
 * follows depends on whether the weapon was still armed. The first kill spends it, scores and may
 * win the level; later ones only score and send the body away. The object's name picks a row of
 * kKinds for sprite, magnet field and goal. onTriggerEnter turns away names without a row, so the
 * steps of a kill use impalerNamed without a null check.
 */
#include "game/contraptions/trigger_collider.h"

#include "game/contraptions/spike.h"
#include "game/contraptions/weapon_lessons.h"
#include "game/contraptions/wounds.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"
#include "game/shell/labs.h"

namespace game {
namespace {

constexpr std::string_view kSickle = "collider_sickle";
constexpr std::string_view kSpear = "collider_spear";
constexpr std::string_view kChainHung = "p_Chain_3(Clone)";
constexpr double kTapTargetDelay = 3;
constexpr double kWinDelay = 0.5;
constexpr int kChainLessonLevel = 42;

struct ImpalerKind {
  std::string_view trigger;
  std::string_view bloodySprite;
  MagnetMarker magnet;
  std::optional<GoalKey> goal;
};

const ImpalerKind kKinds[] = {
    {kSickle, "2-sickle-blood", {.at = {0.2f, 0.3f, 0.5f}}, {}},
    {kSpear,
     "13-spear-blood",
     {.at = {0, 0.3f, 0.5f}, .scale = Vec3(1.5f), .particleSize = 2},
     "GP_Spear_30"},
};

const ImpalerKind* impalerNamed(std::string_view trigger) {
  for (const ImpalerKind& kind : kKinds) {
    if (kind.trigger == trigger) return &kind;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(scr_trigger_collider);

void scr_trigger_collider::onStart() {
  TargetWeapon::onStart();
  // The search for the tap target is made after the wait, and finds nothing if the weapon has lost
  // it by then.
  if (root()->name() == kChainHung) after(kTapTargetDelay, [this] { moveTapTargetToRoot(); });
}

// The chain swings the weapon about, and the tap target should stay where the player saw the weapon.
void scr_trigger_collider::moveTapTargetToRoot() {
  const ObjectRef tapTarget = weaponBody()->findChild("ttrGO");
  if (!tapTarget) return;
  tapTarget->setParent(weaponBody()->parent());
  if (currentLevel() != kChainLessonLevel) return;
  tapTarget->setLocalPosition({-1, 1, -1});
  tapTarget->setLocalRotation({0, 0, 90});
}

void scr_trigger_collider::onTriggerEnter(const Contact& contact) {
  if (!strikesLiveZombie(contact) || !impalerNamed(name())) return;
  start(impalingRoutine(Kill(contact)));
}

Routine scr_trigger_collider::impalingRoutine(Kill kill) {
  impaleZombie(kill);
  // firstKill disarms before its first wait, so a zombie that enters during the win delay is
  // already scored as a later kill.
  if (armed()) {
    co_await firstKill(kill);
    co_return;
  }
  scoreLaterKill(kill.part->position());
  // A body that a gear has crushed has no zombie behaviour left, and goes by itself.
  sendOptional(kill.zombie, "destroyBall", 1);
}

void scr_trigger_collider::impaleZombie(const Kill& kill) {
  // The part is set on the trigger's own x and y before the weld, which then holds it there and
  // not where the two first touched.
  kill.part->setXY(position());
  impale(kill, weaponBody()->body(), mild());
  dazeBull(kill);
  const ObjectRef blood = spillBlood("zombie-blood", kill.part->position());
  guarded([&] {
    owner().audio()->play();
    scream(kill, Wound::Stab, mild());
  });
  // Off a mover the weld is enough. On one, the blood and the body become children, so that they
  // travel with the weapon.
  if (root()->tag() != tags::kMover) return;
  if (blood) blood->setParent(object());
  carryRigidly(kill, weaponBody());
}

Routine scr_trigger_collider::firstKill(Kill kill) {
  disarm();
  // The first body loses its behaviours here and stays on the weapon. Later bodies are not
  // stripped, so they can still answer "destroyBall".
  stripZombie(kill.zombie);
  guarded([&] { objectBloodImg(); });
  scoreFirstKill(kill, kill.part->position());
  co_await seconds(kWinDelay);
  completeLevelIfWon();
  guarded([&] { removeTapTarget(); });
  if (power_state::inEffect(scr_CannonMove::magnet_power)) {
    removeMagnetMarker(object());
    removeMagnetMarker(weaponBody());
    // Undoes what setMegnetCollider did to a sickle. A spear's collider was left on there, so this
    // changes nothing for it.
    weaponBody()->collider()->setEnabled(true);
  }
  if (currentLevel() == 19 || currentLevel() == 39) stopHintBlinking();
  countFirstKill(kill, {.own = impalerNamed(name())->goal});
}

void scr_trigger_collider::objectBloodImg() {
  weaponBody()->sprite()->show(impalerNamed(name())->bloodySprite);
}

MagnetMarker scr_trigger_collider::magnetMarker() const {
  const ImpalerKind* kind = impalerNamed(name());
  return kind ? kind->magnet : MagnetMarker{};
}

// A sickle's own body would keep the field's pull off its blade.
void scr_trigger_collider::setMegnetCollider() {
  if (!armed()) return;
  TargetWeapon::setMegnetCollider();
  if (name() == kSickle) weaponBody()->collider()->setEnabled(false);
}

std::string_view scr_trigger_collider::mildKillClip() const {
  return impalerNamed(name()) ? kMildStabClip : std::string_view();
}

}  // namespace game
