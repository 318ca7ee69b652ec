// The magnet and sticky powers, which act on the level's target weapons once a level each.

#include <set>
#include <typeindex>

#include "game/contraptions/target_weapon.h"
#include "game/play/cannon_powers.h"

namespace game {
namespace {

constexpr float kMagnetDelay = 0.3f;
constexpr float kSmokeTime = 1;

}  // namespace

Routine CannonPowers::addMegnetCollider() {
  co_await seconds(kMagnetDelay);
  if (std::exchange(powMgt, true)) co_return;

  std::set<std::type_index> kindsTaken;
  for (const Ref<TargetWeapon>& weapon : findAll<TargetWeapon>()) {
    const bool another = !kindsTaken.insert(typeid(*weapon)).second;
    if (weapon->magnetTakesFirstOnly() && another) continue;
    weapon->setMegnetCollider();
  }
  takeFromPool("p_MgtSound");
  powerGoalCheck("GP_Mgt_7");
}

// A banner swoops across, and then every weapon that could swing or fall is held where it is.
Routine CannonPowers::stickTargetObjects() {
  if (std::exchange(powSticky, true)) co_return;

  const ObjectRef banner = instantiate("Powers/p_StickyPower");
  if (banner) {
    const ObjectRef sprite = banner->child("a_StickySprite");
    const ObjectRef sun = banner->child("sticky_Sun");
    sun->setActive(false);
    moveTo(sprite, {.x = 0}, {.time = 0.55f, .ease = Ease::Linear, .local = true});
    co_await seconds(0.6);
    sprite->animator()->play(0);
    sun->setActive(true);
    rotateBy(sun, -360, {.time = 1, .ease = Ease::Linear, .loop = Loop::Repeat});
    co_await seconds(0.9);
    moveTo(sprite, {.x = -15}, {.time = 0.7f, .ease = Ease::Linear, .local = true});
    sun->setActive(false);
    sprite->animator()->stop();
    sprite->sprite()->show(5);  // the glue that has done its work
    co_await seconds(0.6);
    destroy(banner);
  }

  for (const Ref<TargetWeapon>& weapon : findAll<TargetWeapon>()) {
    if (!weapon || !weapon->stickyHolds()) continue;
    const Ref<Body> body = weapon->owner().root()->body();
    if (!body || body->kinematic) continue;
    body->kinematic = true;
    body->useGravity = false;
    const ObjectRef smoke = takeFromPool("a_SPSmoke", weapon->position());
    co_await seconds(kSmokeTime);
    destroy(smoke);
  }
  powerGoalCheck("GP_Sticky_7");
}

}  // namespace game
