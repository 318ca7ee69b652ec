/*
 * On start, a routine looks up the target counter, brings in the hand and, on levels 1 and 2,
 * waits 0.3 s before it sets the left dimming piece and tweens the hand and the cannon towards
 * fixed ends. It then sets the right piece, on any level. The pieces are placed by their centres,
 * so the offsets from the counters decide how much of the strip stays clear. Counter pulses
 * outlast the routine, so destruction has to calm them.
 */
#include "game/powers/tutorial_dimming.h"

#include <cmath>

#include "game/play/cannon.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/shell/labs.h"

namespace game {

REGISTER_COMPONENT(scr_TutorialsBlacks);

namespace {

constexpr float kStripY = 4.65f;
constexpr float kNearDepth = -4.3f;
constexpr float kFarDepth = -4.7f;
// The pieces' centres, from the counter they leave clear.
constexpr float kLeftOfTargets = 6.27f;
constexpr float kLeftOfZombies = 6.4f;
constexpr float kRightOfTargets = 6.33f;

constexpr Vec3 kFirstHandEnd{-1.8f, 1.0f, -3};
constexpr Vec2 kFirstAimEnd{-1.8f, 2.0f};
constexpr float kFirstCannonAngle = 65;
constexpr Vec3 kSecondHandEnd{4.8f, 1.6f, -3};
constexpr float kSecondCannonAngle = 60;
constexpr Vec3 kGhostAimOnHand{0, 1, 0};
constexpr float kHandDepth = -3;

ObjectRef aimMarker() { return levelHud()->findDescendant("p_aim"); }
ObjectRef cannonObject() {
  const auto cannon = findFirst<scr_CannonMove>();
  return cannon ? cannon->object() : ObjectRef();
}

}  // namespace

void scr_TutorialsBlacks::onStart() { start(showTheShot()); }

Routine scr_TutorialsBlacks::showTheShot() {
  goTargets = find("target_text");
  goHand = instantiate("LC_Objects/Others/p_zombie_inst_hand");
  if (goHand) goHand->add<GamePlayObject>();
  const int level = currentLevel();
  if (level == 1 || level == 2) {
    co_await seconds(0.3);
    guarded([&] { level == 1 ? showFirstShot() : showSecondShot(); });
  }
  // The absolute value keeps the right piece at or right of x = 0: a counter at x = -2 gives 4.33.
  const float right = std::abs(goTargets->position().x + kRightOfTargets);
  child("TopRight_Black")->setPosition({right, kStripY, kFarDepth});
}

void scr_TutorialsBlacks::showFirstShot() {
  const ObjectRef cannon = cannonObject();
  const ObjectRef aim = aimMarker();
  goHand->setPosition({Vec2(cannon->position()), kHandDepth});
  aim->setPosition({Vec2(cannon->position()), aim->position().z});
  child("TopLeft_Black")->setPosition({goTargets->position().x - kLeftOfTargets, kStripY, kNearDepth});

  // The hand arrives after 2 s, one unit below the marker's end point; the marker takes 3 s, and
  // the cannon is done at 3.5 s.
  moveTo(goHand, axes(kFirstHandEnd), {.time = 2});
  moveTo(aim, axes(kFirstAimEnd), {.time = 3});
  rotateTo(cannon, {.z = kFirstCannonAngle}, {.time = 3, .delay = 0.5f});
  pulseCounter(goTargets->child("Targets"), 1.5f, 0.3f);
}

void scr_TutorialsBlacks::showSecondShot() {
  const ObjectRef cannon = cannonObject();
  goHand->setPosition({Vec2(cannon->position()), kHandDepth});
  const ObjectRef ghostAim = duplicate(aimMarker());
  stopTweens(ghostAim);
  ghostAim->sprite()->color = {1, 1, 1, 0.5f};
  // As a child of the hand, one unit above it, the half-transparent copy travels with the hand's
  // tween and needs none of its own. The real marker is not moved on this level.
  ghostAim->setParent(goHand);
  ghostAim->setLocalPosition(kGhostAimOnHand);

  child("TopLeft_Black")
      ->setPosition({find("zombieCount")->position().x - kLeftOfZombies, kStripY, kNearDepth});
  child("TopCenter")->setActive(true);
  moveTo(goHand, axes(kSecondHandEnd), {.time = 4});
  rotateTo(cannon, {.z = kSecondCannonAngle}, {.time = 2, .delay = 0.5f});
}

void scr_TutorialsBlacks::onDestroy() {
  // The reference is empty if the routine never got to look the counter up.
  if (goTargets) calmCounter(goTargets->child("Targets"));
  goTargets = {};
}

}  // namespace game
