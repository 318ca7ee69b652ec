// The cannon's arrival and removal.

#include "game/play/cannon.h"

#include "game/play/level_controller.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kCannonDepth = -3;
constexpr Vec2 kOutOfView{50, 50};

// Their lessons point at a power button, and the touch that dismisses the lesson counts for it.
bool teachesAButton(int level) { return level == 20 || level == 32 || level == 40; }

}  // namespace

REGISTER_COMPONENT(scr_CannonMove);

scr_CannonMove::scr_CannonMove() {
  listen("bonusZombieAnimation1", &scr_CannonMove::bonusZombieAnimation1);
  listen("bonusZombieAnimation2", &scr_CannonMove::bonusZombieAnimation2);
  listen("WatchVideoUpdate", &scr_CannonMove::WatchVideoUpdate);
  listen("UpdateZombie_AfterRescueWatchVideo", &scr_CannonMove::UpdateZombie_AfterRescueWatchVideo);
  listen("UpdatePower_AfterWatchVideo", &scr_CannonMove::UpdatePower_AfterWatchVideo);
}

void scr_CannonMove::load(const Fields& fields) {
  fields.read("cannonClipSetting", cannonClipSetting);
  fields.read("a_CannonFire", a_CannonFire);
  fields.read("a_RotatingCannon", a_RotatingCannon);
}

// Order matters: levelNo is set before the lesson checks use it, and the zombie's type is chosen
// before the body is loaded.
void scr_CannonMove::onStart() {
  prefs::RescueVideoGhostZombie.set(0);
  prefs::isOtherPowerCalled.set(0);
  TOTALKILLEDZOMBIE = prefs::TotalKilledZombie.get();
  TotalZombies = scr_MC_Play::ALLOWED_ZOMBIE = scr_MC_Play::kZombiesPerLevel;
  scr_MC_Play::zombieTypes.clear();
  levelNo = currentLevel();
  levelStartTime = static_cast<float>(gameTime());

  owner().setZ(kCannonDepth);
  CanonPosition2 = owner().localPosition();
  // A cannon without wheels may fire at once; the wheeled one waits for an accepted aim.
  allowForCalTouch = !isWheeled();
  powBtnTouch_ = teachesAButton(levelNo);

  setUpHud();
  setUpHead();
  nextZombieType();
  loadZombie();
  startCarriedPowers();
  if (isFirstLesson()) start(TutorialStuff());
}

void scr_CannonMove::setUpHud() {
  const ObjectRef hud = levelHud();
  goAim = hud->findDescendant("p_aim");
  setVisible(goAim, true);
  showMarker(false);

  txtZPZombieCount = hud->findDescendant("txtZPZombies");
  setUpZombiePack();
  txtMZombiCount = hud->findDescendant("zombieCount");
  setNumber(txtMZombiCount, TotalZombies);
  txtMZombiCount->child("Circle")->setActive(false);
}

void scr_CannonMove::setUpHead() {
  const ObjectRef head = takeFromPool("p_HeadAlone");
  head->setName("p_HeadAlone");
  head->setParentKeepingLocal(object());
  head->setLocalPosition({1.1f, isWheeled() ? 0.02f : -0.05f, -0.1f});
  head->setLocalAngle(-90);
  sprHead = head->sprite();
}

// The powers are separate behaviours on this object, so each one still in effect is started by a
// message to it.
void scr_CannonMove::startCarriedPowers() {
  if (prefs::getvideopower.get() > 0) send(object(), "UpdatePower_AfterWatchVideo");
  if (power_state::inEffect(magnet_power)) send(object(), "addMegnetCollider");
  if (power_state::inEffect(sticky_power)) send(object(), "stickTargetObjects");
  if (power_state::inEffect(trj_power)) send(object(), "TrajectoryStuff");
  sendOptional(object(), "power_val");
}

void scr_CannonMove::onDestroy() {
  // levelNo is still 0 if onStart never ran. The statics then hold nothing of this level, and
  // writing them back would overwrite stored counts.
  const bool started = levelNo != 0;
  if (!started) return;

  // An inactive body is loaded but not fired, so it goes with the cannon. A fired one is left
  // alone.
  if (goZombi && !goZombi->active()) destroy(goZombi);
  // The marker belongs to the HUD, so it is moved out of view and not destroyed.
  if (goAim) goAim->setXY(kOutOfView);
  if (txtMZombiCount) {
    calmCounter(txtMZombiCount);
    txtMZombiCount->text()->color = kWhite;
  }

  // With 3 pack zombies left, 3 is stored and ZPUSED returns to -1, so the next level starts with
  // the pack off. An emptied pack stores 0.
  if (ZPUSED != kPackNotInUse) prefs::ZombiePack.set(std::exchange(ZPUSED, kPackNotInUse));
  prefs::TotalKilledZombie.set(TOTALKILLEDZOMBIE);
  // Skipping the bonus phase removes the cannon early, and the results still have to read these.
  if (scr_MC_Play::level_complete_called == scr_MC_Play::kNotWon) {
    TotalZombies = scr_MC_Play::ALLOWED_ZOMBIE;
    scr_MC_Play::zombieTypes.clear();
  }
  // These statics outlive the cannon and would otherwise carry over into the next level.
  scr_MC_Play::TOTALOBSTACLES = 0;
  allowCannonMove = 1;
  powerCut = 0;
}

void pulseCounter(ObjectRef counter, float scale, float time) {
  // Calmed first, so that a repeated pulse starts from scale 1 and not from the middle of a swing.
  calmCounter(counter);
  scaleTo(counter, {.x = scale, .y = scale}, {.time = time, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void calmCounter(ObjectRef counter) {
  stopTweens(counter);
  // Stopping a tween leaves the scale wherever it was, hence the reset.
  counter->setLocalScale(Vec3(1));
}

}  // namespace game
