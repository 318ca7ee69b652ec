// The ghost zombie: a free shot that flies straight at the finger, through nothing but the weapons.

#include "game/play/cannon_powers.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr Vec3 kBeamPlace{12.3f, 0, 2};
constexpr float kGhostDepth = -2.3f;
constexpr float kGhostSpeed = 40;
constexpr float kReloadDelay = 1;

void showTrajectoryLine(ObjectRef cannon, bool shown) {
  if (!power_state::inEffect(scr_CannonMove::trj_power)) return;
  if (const ObjectRef line = cannon->findChild("p_trjLine")) line->setActive(shown);
}

}  // namespace

// The next release fires it instead of the loaded zombie, which goes back into the supply.
void CannonPowers::armGhostZombie() {
  scr_CannonMove& gun = cannon();
  const Ref<AudioSource> source = owner().audio();
  source->playOnce(a_GZIntiate);
  source->clip = a_GZLoop;
  source->loop = true;
  source->play();

  if (const ObjectRef beam = instantiate("Powers/a_GhostLine")) {
    beam->setName("a_GhostLine");
    beam->setParent(object());
    beam->setLocalRotation(Vec3(0));
    beam->setLocalPosition(kBeamPlace);
  }
  gun.goAim->sprite()->setEnabled(false);
  gun.sprHead->show("ghost-zombie-half-head");
  showTrajectoryLine(object(), false);

  gun.powGZ = true;
  init_powers(scr_CannonMove::ghost_power, button("btnPowGZ"), ghost_gems);
  if (gun.goZombi) destroy(std::exchange(gun.goZombi, {}));
  powerGoalCheck("GP_Ghost_10");
  scr_CannonMove::powerCut = 1;
}

void CannonPowers::setZombiToCannon() {
  scr_CannonMove& gun = cannon();
  const Vec2 at = Vec2(position());
  gun.goZombi = takeFromPool("ZombieGhost", {at, kGhostDepth});
  gun.goZombi->setName(fmt::format("ZombieGhost{}", gun.zombieType));
  if (gun.isWheeled()) {
    const float rootTurn = owner().root()->localRotation().z;
    gun.angle = degreesOf(at - gun.cannon3TouchPosition) + 180 - rootTurn;
    gun.goZombi->setAngle(gun.angle - 90 + rootTurn);
  } else {
    gun.goZombi->setAngle(gun.angle - 90);
  }
}

Routine CannonPowers::ghostZombieAnim() {
  scr_CannonMove& gun = cannon();
  setZombiToCannon();
  gun.playFiringClips();
  owner().audio()->playOnce(a_GZFire);
  gun.sprHead->setEnabled(false);

  const Vec2 target = gun.isWheeled() ? gun.cannon3TouchPosition : gun.touchPosition;
  if (gun.isWheeled()) gun.allowForCalTouch = false;
  const ObjectRef ghost = std::exchange(gun.goZombi, {});
  const Vec2 toTarget = target - Vec2(ghost->position());
  const Vec2 velocity = glm::length(toTarget) > 0 ? glm::normalize(toTarget) * kGhostSpeed : Vec2(0);
  // All of it, so that the whole figure keeps the line and the speed.
  for (const auto& body : ghost->getAllInTree<Body>()) body->setVelocity(velocity);
  gun.release(ghost, velocity, 0);
  scr_CannonMove::allowTouch = 0;
  gun.powGZ = false;

  co_await seconds(kReloadDelay);
  gun.goAim->sprite()->setEnabled(true);
  owner().audio()->stop();
  owner().audio()->loop = false;
  gun.showZombieHead();
  gun.sprHead->setEnabled(true);
  // The reload counts a zombie off, and this shot cost none.
  ++scr_CannonMove::TotalZombies;
  gun.start(gun.allowForTouch());
  showTrajectoryLine(object(), true);
  init_powers(--scr_CannonMove::ghost_power, button("btnPowGZ"), ghost_gems);
  destroy(owner().findChild("a_GhostLine"));
}

}  // namespace game
