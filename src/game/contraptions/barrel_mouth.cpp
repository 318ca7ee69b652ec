/*
 * Runs the barrel's mouth in two halves. One lets zombies in: a touch opens the kill trigger for a
 * while, and another puffs fog. The other half watches for things that block the mouth:
 * MouthWatcher times them, and its two subclasses decide what counts as blocking and what follows.
 * The acid trigger's first kill swaps one watcher for the other. Either way a blocked mouth marks
 * the level lost.
 */
#include "game/contraptions/barrel_mouth.h"

#include "game/contraptions/target_weapon.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"
#include "game/shell/preference.h"

namespace game {
namespace {

constexpr IntPreference BeakerFailInst{"BeakerFailInst"};  // times the hint has been shown
constexpr int kHintShowings = 3;
constexpr double kOpenTime = 2;
constexpr double kFogTime = 3;
constexpr double kBlockingTime = 2;
constexpr float kStagedDepth = -6;
constexpr Vec3 kHintAboveBarrel{0, 4.2f, -6.2f};

// Counts of 0, 1 and 2 still bring the hint; from 3 on the level simply fails.
bool hintIsDue() { return BeakerFailInst.get() < kHintShowings; }

bool levelCanBeLost() {
  return scr_MC_Play::targetsRemain() && scr_CannonMove::skip_power != power_state::kUsed;
}

void makeKinematic(ObjectRef object) {
  if (const auto body = object->body()) body->kinematic = true;
}

}  // namespace

REGISTER_COMPONENT(scr_BarrelSetting);
REGISTER_COMPONENT(scr_acid_collider);
REGISTER_COMPONENT(scr_barrel_top_collider);
REGISTER_COMPONENT(scr_barrel_top_after);

void scr_BarrelSetting::onStart() {
  putOnWeaponLayer(object());  // a ghost, which meets only weapons, must open the acid too
  goMainBarrel = owner().parent()->child("barrel_collider");
  // The kill trigger starts closed, so nothing dies in the acid before a zombie has touched this
  // collider.
  goMainBarrel->collider()->setEnabled(false);
}

void scr_BarrelSetting::onTriggerEnter(const Contact& contact) {
  if (contact.other->tag() != tags::kZombie || allow != 1) return;
  allow = 0;
  // The two colliders take turns: this one is off while the kill trigger is on, and doSetting()
  // swaps them back after 2 seconds.
  owner().collider()->setEnabled(false);
  goMainBarrel->collider()->setEnabled(true);
  start(doSetting(), "doSetting");
}

Routine scr_BarrelSetting::doSetting() {
  co_await seconds(kOpenTime);
  goMainBarrel->collider()->setEnabled(false);
  owner().collider()->setEnabled(true);
  allow = 1;
}

void scr_acid_collider::onTriggerEnter(const Contact& contact) {
  if (contact.other->tag() == tags::kZombie && allow == 1) start(puff());
}

Routine scr_acid_collider::puff() {
  allow = 0;
  goParticles = takeFromPool("beaker-fog");
  if (goParticles) {
    goParticles->setParent(object());
    goParticles->setLocalPosition(Vec3(0));
  }
  // The wait runs even if the pool gave no fog, so puffs are tried at most once in 3 seconds.
  co_await seconds(kFogTime);
  destroy(goParticles);
  allow = 1;
}

void MouthWatcher::onTriggerStay(const Contact& contact) {
  if (!blocks(*contact.other)) return;
  check = 1;
  // Stays keep coming while something rests here. The name lets just one timing run; without it
  // each stay would start another.
  if (!isRunning("time")) start(time(contact.other), "time");
}

Routine MouthWatcher::time(ObjectRef blocker) {
  beginTiming();
  co_await seconds(kBlockingTime);
  // Called before the checks, so that play resumes even if the blocker has left or the level can
  // no longer be lost.
  endTiming();
  // A level that is won, already lost or skipped has nothing left to lose.
  if (check != 1 || !blocker || !levelCanBeLost()) co_return;
  blocked(blocker);
}

bool scr_barrel_top_collider::blocks(const Object& other) const {
  const std::string_view name = other.name();
  return !contains(other.tag(), "Zombie") && name != "p_mgtCollider" && name != "ttrGO" &&
         name != "p_PumpBox";
}

// The level stands still while the hint may come.
void scr_barrel_top_collider::beginTiming() {
  if (!hintIsDue() || !scr_MC_Play::targetsRemain()) return;
  // Play that is already halted is left alone, and pausedPlay_ stays false, so endTiming() will
  // not resume it.
  if (scr_MC_Play::Pause_active != scr_MC_Play::kRunning) return;
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  pausedPlay_ = true;
}

void scr_barrel_top_collider::endTiming() {
  // Clearing the flag makes a second call harmless, as when onDestroy() follows a timing that has
  // ended.
  if (!std::exchange(pausedPlay_, false)) return;
  // If the state has changed since, that newer state is kept.
  if (scr_MC_Play::Pause_active == scr_MC_Play::kPaused) scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
}

void scr_barrel_top_collider::blocked(ObjectRef blocker) {
  scr_MC_Play::markLost();
  const ObjectRef mouth = object();
  destroy(mouth);
  if (!hintIsDue()) {
    instantiate("prefab/level_failed");
    return;
  }
  // If staging fails part way, the ordinary failure screen still tells the player that the level
  // is lost.
  if (!guarded([&] { stageHint(blocker); })) instantiate("prefab/level_failed");
}

// The barrel and what blocked it are shown in front of the dimmed level, under the hint. They are held still,
// as nothing at that depth would bear them up.
void scr_barrel_top_collider::stageHint(ObjectRef blocker) {
  const ObjectRef barrel = owner().root();
  const ObjectRef barrelBody = owner().parent();
  const ObjectRef intruder = blocker->root();
  for (const ObjectRef& held : {barrel, barrelBody, intruder}) makeKinematic(held);
  for (const ObjectRef& staged : {barrel, intruder}) staged->setZ(kStagedDepth);
  intruder->setParent(barrelBody);
  BeakerFailInst.set(BeakerFailInst.get() + 1);
  const ObjectRef hint = instantiate("LC_Objects/Others/p_BeakerFailInst");
  // A barrel at (3, 1) puts the hint at (3, 5.2, -6.2), 0.2 in front of the staged objects at -6.
  hint->setPosition(Vec3(Vec2(barrel->position()), 0) + kHintAboveBarrel);
}

// Only an armed weapon still has its tap target.
bool scr_barrel_top_after::blocks(const Object& other) const {
  return other.name() != "p_mgtCollider" && other.root()->findChild("ttrGO");
}

void scr_barrel_top_after::blocked(ObjectRef blocker) {
  // Asked again because the weapon may have killed, and so lost its tap target, during the two
  // seconds.
  if (!blocker->root()->findChild("ttrGO")) return;
  scr_MC_Play::markLost();
  instantiate("prefab/level_failed");
  destroy(object());
}

}  // namespace game
