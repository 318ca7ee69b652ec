// The cannon fires the zombies left at a won level for show: many at a bonus weapon, a few toward the middle
// of the view. All of it sits under one object, which a tap removes at once; the level pays the same bonus
// either way.

#include <optional>

#include "engine/physics/physics_world.h"
#include "game/contraptions/bonus_weapons.h"
#include "game/play/cannon.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"
#include "game/ui/labels.h"

namespace game {
namespace {

// In front of the level, whose colliders they must not meet.
constexpr float kBonusBodyDepth = -5.3f;
constexpr float kShowBodyDepth = -6;
constexpr float kCannonForBonus = -5.3f;
constexpr float kCarriageForBonus = -3.3f;
constexpr float kCannonForShow = -6.3f;
constexpr float kCarriageForShow = -3.6f;
constexpr float kCannonAfterBonus = -2;

struct BonusWeapon {
  std::string_view path;
  std::optional<float> rowHeight;  // each zombie one unit to the right of the last; else all at the saw
  float exitHeight;
};
const BonusWeapon kBonusWeapons[] = {
    {"Powers/p_BonousSpike", 3.5f, 5},
    {"Powers/p_LevelSkip_Update", std::nullopt, 9},
    {"Powers/p_BonusEleRays", 3.5f, 5},
};
constexpr Vec2 kBelowSawMiddle{0, -0.7f};

// Where each body waits in the barrel, in a pattern of five.
constexpr Vec3 kLoadingPlaces[] = {
    {1.15f, 0.4f, 0.2f}, {1.6f, 0.3f, 0.4f}, {0.9f, 0, 0.2f}, {1.55f, -0.2f, 0.4f}, {1, -0.4f, 0.2f}};

// Each body is aimed at its target T by the velocity k x (D.x, D.y + lift), D = T - cannon. Under gravity g
// it then reaches x = T.x after 1 / k seconds, at height D.y + lift / k - g / (2 k^2): through T when
// k = sqrt(g / (2 lift)), 0.866 for the lift 6.54 (two thirds of g). Four times the velocity on the root
// alone would not do: the root is about a third of the figure and the limbs start at rest, so the whole
// would fly at 1.36 times the velocity and pass some 4 units over the weapon. Every part is given k times
// the velocity instead, and the figure flies as one through its target.
constexpr float kBonusLift = 6.5400004f;
const float kBonusSpeedShare = std::sqrt(kGravity / (2 * kBonusLift));
constexpr float kBonusSpin = 7;
constexpr float kShowImpulse = 80;
constexpr float kShowSpin = -35;
constexpr float kShowFiringSpeed = 20.0f / 15;  // of the firing clip, drawn at 15 frames a second
constexpr Vec2 kShowAim{0, 1};

constexpr float kLoadingTurns = -7;
constexpr float kLoadingTime = 1.2f;
constexpr float kShakeBack = -0.7f;
constexpr float kWindUpFramesPerSecond = 1;  // as the clip is drawn

float windUpSpeed(int zombies) {
  if (zombies <= 6) return 4;
  if (zombies <= 8) return 3;
  if (zombies <= 10) return 2;
  return 1;
}

// The angle of a barrel at `from` that points at `to`.
float aimAngle(Vec2 from, Vec2 to) { return wrapDegrees(degreesOf(to - from)); }

void spinForever(ObjectRef object, float secondsPerTurn) {
  rotateBy(object, -360, {.time = secondsPerTurn, .ease = Ease::Linear, .loop = Loop::Repeat});
}

void releaseWhole(ObjectRef body, Vec2 velocity, float spin) {
  for (const ObjectRef& member : body->tree()) {
    const Ref<Body> rigid = member->body();
    if (!rigid) continue;
    rigid->kinematic = false;
    rigid->useGravity = true;
    rigid->setVelocity(velocity);
  }
  body->body()->setSpin(spin);
}

}  // namespace

// Takes the cannon out of the level's way, into the set that a tap removes.
ObjectRef scr_CannonMove::gatherForBonus() {
  const ObjectRef holder = createObject("BonusSettingObject");
  holder->add<GamePlayObject>();
  owner().root()->setParent(holder);
  destroy(goZombi);
  goZombi = {};
  if (power_state::inEffect(trj_power)) destroy(owner().findChild("p_trjLine"));
  return holder;
}

void scr_CannonMove::dropGhostLine() {
  const ObjectRef beam = owner().findChild("a_GhostLine");
  if (!beam) return;
  guarded([&] { destroy(beam); });
  owner().forEachBehaviour([](Behaviour& behaviour) { behaviour.stop("ghostZombieAnim"); });
  // Its arming sound would loop on, as only the ghost's shot ends it.
  owner().audio()->stop();
  owner().audio()->loop = false;
}

void scr_CannonMove::windUpCounter() {
  const ObjectRef circle = txtMZombiCount->child("Circle");
  circle->setActive(true);
  spinForever(circle, 1);
  pulseCounter(txtMZombiCount, 1.3f, 0.3f);
}

void scr_CannonMove::calmCounterAfterBonus() {
  const ObjectRef circle = txtMZombiCount->child("Circle");
  stopTweens(circle);
  circle->setActive(false);
  calmCounter(txtMZombiCount);
}

void scr_CannonMove::setBonusDepth(float cannonDepth, float carriageDepth) {
  if (isWheeled()) {
    owner().parent()->setLocalZ(carriageDepth);
  } else {
    owner().setZ(cannonDepth);
  }
}

Routine scr_CannonMove::bonusZombieAnimation1() {
  const ObjectRef holder = gatherForBonus();
  const BonusWeapon& choice = kBonusWeapons[randomInt(1, 3) - 1];
  const ObjectRef weapon = instantiate(choice.path, holder);
  setBonusDepth(kCannonForBonus, kCarriageForBonus);
  if (ghost_power >= 1) dropGhostLine();

  rotateBy(object(), kLoadingTurns * 360, linear(kLoadingTime));
  owner().audio()->playOnce(a_RotatingCannon);
  std::vector<ObjectRef> bodies;
  for (int i = 0; i < TotalZombies; ++i) {
    if (zombieType == kBullZombie) zombieType = 1;  // he never takes part
    const ObjectRef body = makeZombie(zombieType);
    nextZombieType();
    body->setParent(object());
    body->setLocalRotation({0, 0, 270});
    body->setTag(kUntagged);
    for (const ObjectRef& member : body->tree()) {
      member->setLayer(layers::kZombie);
      member->body()->kinematic = true;
    }
    bodies.push_back(body);
    co_await seconds(1.0 / TotalZombies);
  }

  owner().sprite()->show("cannon-1");
  sprHead->show("cannon-bg-1");
  sprHead->owner().setLocalRotation(Vec3(0));
  sprHead->owner().setLocalPosition({0, 0, 0.3f});
  sprHead->setEnabled(true);
  for (int i = 0; i < std::ssize(bodies); ++i) {
    if (bodies[i]) bodies[i]->setLocalPosition(kLoadingPlaces[i % 5]);
  }
  co_await seconds(0.2);

  const Vec2 cannon = position();
  float xPoint = -std::abs(cannon.x + 5);
  if (cannon.x < -5) {
    xPoint = std::abs(xPoint);
  } else if (cannon.x > 4.5f) {
    xPoint = -9;
  }
  const auto targetOf = [&](int i) {
    return choice.rowHeight ? Vec2(xPoint + i, *choice.rowHeight) : bigSawPlace() + kBelowSawMiddle;
  };
  angle = aimAngle(cannon, choice.rowHeight ? Vec2(xPoint, 3) : bigSawPlace());
  owner().setRotation({0, 0, angle});
  co_await seconds(2);

  owner().animator()->play(cannonClipSetting + 2);
  owner().animator()->speed = windUpSpeed(TotalZombies) / kWindUpFramesPerSecond;
  windUpCounter();
  moveBy(object(), {kShakeBack, 0, 0}, {.time = 0.2f, .ease = Ease::Linear, .loop = Loop::PingPong});
  co_await seconds(0.3);

  for (int i = 0; i < std::ssize(bodies); ++i) {
    // A body loaded into a cannon high on the screen can be above the view, and gone as a zombie that left
    // it.
    const ObjectRef body = bodies[i];
    if (!body) continue;
    owner().audio()->playOnce(a_CannonFire);
    if (isWheeled() && !choice.rowHeight) owner().setRotation({0, 0, aimAngle(position(), bigSawPlace())});
    const Vec2 toTarget = targetOf(i) - Vec2(position());
    body->setParent(holder);
    body->setZ(kBonusBodyDepth);
    releaseWhole(body, Vec2(toTarget.x, toTarget.y + kBonusLift) * kBonusSpeedShare,
                 toTarget.x < 0 ? kBonusSpin : -kBonusSpin);
    if (choice.rowHeight) owner().setRotation({0, 0, aimAngle(cannon, {xPoint + i, *choice.rowHeight})});
    setNumber(txtMZombiCount, TotalZombies - i - 1);
    co_await seconds(0.35);
  }
  stopTweens(object());
  owner().animator()->stop();
  owner().animator()->speed = 1;
  owner().sprite()->show("cannon-1");
  owner().setLocalPosition({Vec2(CanonPosition2), owner().localPosition().z});

  calmCounterAfterBonus();
  co_await seconds(1.5);
  if (isWheeled()) owner().parent()->setLocalZ(0);
  owner().setZ(kCannonAfterBonus);
  for (const ObjectRef& body : bodies) destroy(body);
  weapon->setZ(-2.8f);
  moveTo(weapon, {.y = choice.exitHeight}, {.time = 1});
  co_await seconds(1);
  destroy(weapon);
}

Routine scr_CannonMove::bonusZombieAnimation2() {
  gatherForBonus();
  const ObjectRef rays = instantiate("LC_Objects/Others/p_BonusRays", object());
  rays->setLocalPosition({0, 0, 1});
  setBonusDepth(kCannonForShow, kCarriageForShow);
  if (powGZ) dropGhostLine();

  const Vec2 cannon = position();
  angle = aimAngle(cannon, kShowAim);
  owner().setRotation({0, 0, angle});

  windUpCounter();
  spinForever(rays, 2);
  txtMZombiCount->text()->color = kWhite;
  start(scoreAnimation(), "scoreAnimation");
  if (zombieType == kBullZombie) zombieType = 1;
  showZombieHead();

  int displayScore = scr_MC_Play::newScore;
  for (int n = TotalZombies; n >= 1; --n) {
    owner().audio()->playOnce(a_CannonFire);
    owner().animator()->speed = kShowFiringSpeed;
    playFiringClips();
    goZombi = makeZombie(zombieType);
    goZombi->setName("Zombie");
    goZombi->get<scr_Zombi>()->straighten();
    sprHead->setEnabled(false);
    goZombi->setPosition({cannon.x + 0.1f, cannon.y, kShowBodyDepth});
    goZombi->setRotation({0, 0, angle - 90});
    goZombi->body()->kinematic = false;
    goZombi->body()->addImpulse(goZombi->up() * kShowImpulse);
    goZombi->body()->setSpin(kShowSpin);
    start(goZombi->get<scr_Zombi>()->destroyBall(false));

    const int bonus = bonusPerZombie();
    send(takeFromPool("p_AnimScore", {cannon.x, cannon.y + 1, -7}), "bonusScoreAnimationStuff",
         fmt::format("+{}", bonus));
    displayScore += bonus;
    co_await seconds(0.3);
    sprHead->setEnabled(true);
    setNumber(txtMZombiCount, n - 1);
    co_await seconds(0.2);
  }

  stop("scoreAnimation");
  owner().animator()->speed = 1;
  if (scr_MC_Play::txtMScore) scr_MC_Play::txtMScore->set(withSeparators(displayScore));
  sprHead->setEnabled(false);
  if (isWheeled()) owner().parent()->setLocalZ(0);
  owner().setZ(kCannonAfterBonus);
  calmCounterAfterBonus();
  co_await seconds(0.3);
  destroy(goZombi);
  goZombi = {};
}

// The score runs up by 1000 a second while the few are fired.
Routine scr_CannonMove::scoreAnimation() {
  for (int shown = scr_MC_Play::newScore;; shown += 50) {
    if (scr_MC_Play::txtMScore) scr_MC_Play::txtMScore->set(withSeparators(shown));
    co_await seconds(0.05);
  }
}

}  // namespace game
