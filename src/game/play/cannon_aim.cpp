// From the finger to the flying zombie.

#include "game/contraptions/armed_marker.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/zombie.h"

namespace game {
namespace {

// A finger on the HUD's strip counts as being at one height, so that the marker stays in view.
constexpr float kStripEdge = 3.5f;
constexpr float kFingerOnStrip = 3.7f;
constexpr Vec2 kMarkerAboveFinger{0, 1};
constexpr Vec2 kBarrelAboveFinger{0, 3};
constexpr float kMarkerDepth = -2.5f;
// The wheeled cannon cannot aim into its own carriage.
constexpr float kLowestWheeledAim = 10;
constexpr float kHighestWheeledAim = 170;

constexpr Vec2 kLift{0, 3.9240003f};
constexpr float kStrength = 3.1f;
constexpr float kSpin = 7;
constexpr float kShotDepth = -2.1f;
constexpr Vec3 kBullLead{0.7f, 0, 0.9f};

bool isButton(ObjectRef object) { return object && object->tag() == tags::kButton; }

}  // namespace

Vec2 launchVelocity(Vec2 cannon, Vec2 marker) { return (marker - cannon + kLift) * kStrength; }

void scr_CannonMove::onUpdate() {
  const std::optional<Touch>& touch = input().touch();
  // A reload arms the cannon even under a popup that came up meanwhile.
  if (!touch || touch->phase == TouchPhase::Stationary || levelFrozen || pauseMenuIsUp()) return;

  const bool targetsLeft = scr_MC_Play::targetsRemain();
  if (touch->phase == TouchPhase::Ended) {
    if (allowTouch != 1 || !targetsLeft) return;
    touchPosition = touch->point;
    return callActionUpCode();
  }

  touchPosition = touch->point;
  if (targetsLeft && allowCannonMove == 1) moveCannon();
  if (touch->phase == TouchPhase::Began && isButton(pick(touch->point))) powBtnTouch_ = true;
}

void scr_CannonMove::moveCannon() {
  if (allowTouch == 1) showMarker(true);
  if (touchPosition.y > kStripEdge) touchPosition.y = kFingerOnStrip;

  const Vec2 toFinger = touchPosition - Vec2(position());
  const float barrelAngle = degreesOf(powGZ ? toFinger : toFinger + kBarrelAboveFinger);
  if (isWheeled()) {
    angle = wrapDegrees(degreesOf(toFinger) - owner().root()->rotation().z);
    if (angle < kLowestWheeledAim || angle > kHighestWheeledAim) return;
    allowForCalTouch = true;
    cannon3TouchPosition = touchPosition;
    zombieAngle_ = barrelAngle - 90;
  } else {
    angle = degreesOf(toFinger);
    zombieAngle_ = angle - 90;
  }
  owner().setRotation({0, 0, barrelAngle});
  goAim->setPosition({touchPosition + kMarkerAboveFinger, kMarkerDepth});
}

void scr_CannonMove::showMarker(bool pressed) {
  setVisible(goAim, true);  // a done target may have taken it away
  goAim->sprite()->show(
      fmt::format("target{}{}", pressed ? "-press" : "", isFirstLesson() ? "-tutorail" : ""));
}

void scr_CannonMove::callActionUpCode() {
  stopIdleHint();
  const ObjectRef touched = pick(touchPosition);
  if (isButton(touched)) {
    if (!std::exchange(powBtnTouch_, false)) return;
    if (touched->name() == "btnzombiePack") {
      start(zombiePackButtonClickStuff(touched), "zombiePackButtonClickStuff");
    } else {
      sendOptional(object(), "powerTouchHandler", touched);
    }
  } else if (powTTR) {
    if (touched && touched->get<scr_KillingWeapons>()) send(object(), "TTRPower", touched->root());
  } else if (allowForCalTouch) {
    powBtnTouch_ = false;
    moveCannon();
    if (powGZ) {
      send(object(), "ghostZombieAnim");
    } else if (goZombi) {
      allowTouch = 0;
      start(calZombiPower());
    }
  }
}

Routine scr_CannonMove::calZombiPower() {
  moveBy(object(), {-0.5f, 0, 0}, {.time = 0.5f, .loop = Loop::PingPong});
  playFiringClips();
  owner().audio()->playOnce(a_CannonFire);
  if (isWheeled()) allowForCalTouch = false;

  static constexpr float kFade[] = {0.8f, 0.6f, 0.4f, 0.2f, 0};
  for (const float alpha : kFade) {
    sprHead->setAlpha(alpha);
    co_await seconds(0.04);
  }
  sprHead->setAlpha(1);
  sprHead->setEnabled(false);

  // The recoil is for show: the shot is measured from where the player saw the cannon stand.
  stopTweens(object());
  owner().setLocalPosition(CanonPosition2);
  if (goZombi) launch(goZombi);
  showMarker(false);
  start(allowForTouch());
}

void scr_CannonMove::playFiringClips() {
  owner().animator()->play(cannonClipSetting);
  if (isWheeled()) child("../stand")->animator()->play(0);
}

void scr_CannonMove::launch(ObjectRef zombie) {
  const ObjectRef muzzle = owner().childAt(0);
  zombie->setPosition({Vec2(muzzle->position()), kShotDepth});
  zombie->setAngle(zombieAngle_);
  if (zombieType == kBullZombie) {
    // Only his root is turned about: his figure must leave like any other, as the type is drawn by chance.
    const Vec3 lead = owner().frame().point(Vec3(Vec2(muzzle->localPosition()), 0) + kBullLead);
    zombie->get<scr_Zombi>()->seatRoot(lead, owner().localRotation().z + 180);
    zombie->child("Head")->animator()->play(0);
  }
  const Vec2 cannon = position();
  const Vec2 marker = goAim->position();
  release(zombie, launchVelocity(cannon, marker), cannon.x > marker.x ? kSpin : -kSpin);
}

void scr_CannonMove::release(ObjectRef zombie, Vec2 velocity, float spin) {
  zombie->setActive(true);
  const Ref<Body> root = zombie->body();
  root->kinematic = false;
  root->setVelocity(velocity);
  root->setSpin(spin);
  start(zombie->get<scr_Zombi>()->destroyBall(false));
  if (levelFrozen) freezeBodies();
}

}  // namespace game
