// The level skip: the cannon turns to the skip saw and fires into it until no target is left.

#include "game/contraptions/bonus_weapons.h"
#include "game/play/cannon_powers.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"
#include "game/powers/level_skip_saw.h"

namespace game {
namespace {

constexpr float kCannonDepth = -6.3f;
constexpr float kShotDepth = -6;
constexpr Vec2 kShotOffset{0.1f, 0};
// Divided by the zombie's mass to give its launch speed: with a mass of 2 it leaves at 35.
constexpr float kImpulse = 70;
constexpr float kSpin = -35;
constexpr int kManyLeft = 5;
constexpr int kBonusForMany = 3000;  // for each zombie left
constexpr int kBonusForFew = 1000;

}  // namespace

// tapSkip calls this before it starts levelSkipStuff, so the saw is set up ahead of the first
// shot.
void createSkipSaw() {
  if (const ObjectRef skip = instantiate("Powers/p_LevelSkip_Update")) {
    takeOffBonusSaw(skip->child("saw"));
    skip->child("saw")->add<scr_LevelSkipSaw>();
  }
}

Routine CannonPowers::levelSkipStuff() {
  scr_CannonMove& gun = cannon();
  const auto aim = [&] {
    gun.angle = degreesOf(bigSawPlace() - Vec2(position()));
    owner().setRotation({0, 0, gun.angle});
    owner().setZ(kCannonDepth);
  };
  scr_CannonMove::allowTouch = scr_CannonMove::allowCannonMove = 0;
  gun.allowForCalTouch = false;
  if (power_state::inEffect(scr_CannonMove::trj_power)) destroy(owner().findChild("p_trjLine"));
  // The ghost was armed but not fired. armGhostZombie destroyed the loaded zombie, so the loop
  // below has to make a new one.
  if (scr_CannonMove::ghost_power >= 1 && owner().findChild("a_GhostLine")) {
    gun.dropGhostLine();
    init_powers(0, button("btnPowGZ"), ghost_gems);
    gun.showZombieHead();
  }
  aim();
  co_await seconds(1);

  // The starting count is the least number of shots: 3 targets get 3 shots even if the first one
  // wins them all. Beyond that, firing goes on while any target remains.
  for (int count = scr_MC_Play::targetsLeft(); count > 0 || scr_MC_Play::targetsRemain(); --count) {
    // Locked again for each shot, since resumeLevel can free the cannon while this routine waits.
    scr_CannonMove::allowTouch = scr_CannonMove::allowCannonMove = 0;
    aim();
    owner().audio()->playOnce(gun.a_CannonFire);
    gun.playFiringClips();
    if (!gun.goZombi) {
      if (gun.zombieType == kBullZombie) gun.zombieType = 1;
      gun.goZombi = makeZombie(gun.zombieType);
      gun.goZombi->setActive(false);
      gun.showZombieHead();
      gun.nextZombieType();
    }
    gun.sprHead->setEnabled(true);
    co_await seconds(0.2);
    gun.sprHead->setEnabled(false);

    const ObjectRef zombie = std::exchange(gun.goZombi, {});
    if (gun.isWheeled()) aim();
    zombie->setPosition({Vec2(position()) + kShotOffset, kShotDepth});
    // The angle is set before up() is read for the launch. Taking off 90 degrees turns the
    // figure's up axis along the aim.
    zombie->setAngle(gun.angle - 90);
    zombie->setActive(true);
    gun.release(zombie, zombie->up() * kImpulse / zombie->body()->mass, kSpin);
    co_await seconds(0.3);
  }
  gun.sprHead->setEnabled(false);
  const int left = scr_CannonMove::TotalZombies;
  // One rate applies to every zombie left: 6 earn 18000 points, while 5 earn 5000.
  addPoints(left * (left > kManyLeft ? kBonusForMany : kBonusForFew));
}

}  // namespace game
