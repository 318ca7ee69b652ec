/*
 * Runs the skip power's saw from its entry to its removal. onStart raises it into view and marks
 * the level as paused; each contact with a live zombie then starts its own shred, which scores the
 * kill and lowers the target count. The shred that finds no targets left completes the level and,
 * if it is won, starts destroyObject.
 */
#include "game/powers/level_skip_saw.h"

#include "game/contraptions/bonus_weapons.h"
#include "game/contraptions/wounds.h"
#include "game/play/cannon.h"
#include "game/play/gore.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"
#include "game/shell/menu_hub.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

constexpr float kDimming = 0.6f;
// It waits below the view, at the depth of the shots fired at it, and rises into place.
constexpr float kDepth = -6;
constexpr float kSawStart = -7;
constexpr float kRiseTime = 0.7f;
constexpr float kTurnTime = 0.7f;
constexpr int kPoints = 500;  // and as much again for the head
constexpr float kScoreDepth = -7;
constexpr Color kFaintBlood{1, 1, 1, 0.25f};
constexpr float kPlainCannonDepth = -1;
constexpr float kWheeledCannonDepth = 2;

}  // namespace

REGISTER_COMPONENT(scr_LevelSkipSaw);

void scr_LevelSkipSaw::onStart() {
  showSheet(sceneObject("otherScreen/balck_back"), kDimming, 0.5f);
  const ObjectRef skip = owner().parent();
  skip->setPosition({bigSawPlace().x, 0, kDepth});
  owner().setLocalPosition({0, kSawStart, 0});
  skip->child("shine")->setActive(true);
  playOwnSound(skip);
  moveTo(skip->child("shine"), {.y = bigSawPlace().y}, linear(kRiseTime));
  moveTo(object(), {.y = bigSawPlace().y}, linear(kRiseTime));
  rotateBy(object(), -360, {.time = kTurnTime, .ease = Ease::Linear, .loop = Loop::Repeat});
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;  // until the level is complete
  destroy(owner().findChild("Msg"));
  // 1 stands for less gore, not for full opacity: it swaps the sound, is passed on to dismember
  // and makes the blood overlays faint.
  bloodOpecity = lessGore() ? 1 : 0;
  if (bloodOpecity == 1) owner().audio()->clip = "Zombie Kill/ZombieCut-Gore";
}

void scr_LevelSkipSaw::onContact(const Contact& contact) {
  if (strikesLiveZombie(contact)) start(shred(Kill(contact)));
}

Routine scr_LevelSkipSaw::shred(Kill kill) {
  playOwnSound(object());
  spillBlood("blood-saw-gilli-wheel-mine", kill.point);
  dismember(kill, bloodOpecity == 1);
  // exchange returns the old count, so only the first kill turns the overlays on.
  if (std::exchange(ZombieCount, 1) == 0) {
    for (const char* overlay : {"sawDownBlood", "sawUpBlood"}) {
      const ObjectRef blood = owner().child(overlay);
      blood->setActive(true);
      if (bloodOpecity == 1) blood->sprite()->color = kFaintBlood;
    }
  }

  scr_MC_Play::lowerTarget();
  // A body hit gives 500 points and a head hit 1000, shown as one number.
  const int points = kill.byHead ? 2 * kPoints : kPoints;
  addPoints(points);
  const Vec3 place{Vec2(kill.part->position()), kScoreDepth};
  send(takeFromPool("p_AnimScore", place), "scoreAnimationStuff", "+" + withSeparators(points));

  if (!scr_MC_Play::targetsRemain()) {
    co_await seconds(0.3);
    // Started, not awaited, so that both waits run side by side: completeLevel comes 1.3 seconds
    // after the kill, and the saw goes at 1.8.
    if (scr_MC_Play::levelWon()) start(destroyObject());
    co_await seconds(1);
    scr_MC_Play::completeLevel();
  }
  co_await seconds(1);
  destroy(kill.zombie);
}

Routine scr_LevelSkipSaw::destroyObject() {
  co_await seconds(1.5);
  // The two cannon types rest at different depths, so the one that is found decides the value.
  if (const ObjectRef plain = find("p_Cannon(Clone)")) {
    plain->setZ(kPlainCannonDepth);
  } else if (const ObjectRef wheeled = find("p_Cannon3Root(Clone)")) {
    wheeled->setZ(kWheeledCannonDepth);
  } else {
    logError("no cannon to put back after the skip");
  }
  // Undoes the 0 that checkForInappPower sets when it applies the skip power.
  scr_CannonMove::allowCannonMove = 1;
  // The parent holds the shine as well as the saw, so both go together.
  destroy(owner().parent());
}

}  // namespace game
