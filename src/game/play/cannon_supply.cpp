// Counting zombies off, reloading, and what follows the last one.

#include <algorithm>

#include "game/energy_goals/goals.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

// The levels on which types 2 to 7 join the draw.
constexpr int kFirstLevelOfType[] = {10, 22, 36, 49, 62, 75};
constexpr int kRunningLow = 5;
constexpr Color kWarning{1, 0, 0, 1};
constexpr int kFreeRefill = 5;
// The count of rescue offers in a level stops at the later kind.
constexpr int kFirstRescue = 1;
constexpr int kLaterRescue = 2;

// Only the earlier of the two goals counts.
void countPackGoal() {
  // GP_ZP_USE is completed if its slot comes before that of GP_ZP_20 or the latter has none;
  // otherwise the shot counts toward GP_ZP_20. With slots 1 and 2 the first is completed and the
  // tally gets nothing for this shot.
  const auto firstUse = findGoalSlot("GP_ZP_USE");
  const auto tally = findGoalSlot("GP_ZP_20");
  if (firstUse && (!tally || *firstUse < *tally)) return completeGoal(*firstUse);
  countGoal("GP_ZP_20");
}

bool rescueOfferIsOpen() { return find("zombieRescueVideo_0(Clone)") || find("zombieRescueVideo_1(Clone)"); }

}  // namespace

void scr_CannonMove::nextZombieType() {
  // On level 40 the thresholds 10, 22 and 36 are met, so the draw is from 1 to 4. Below level 10
  // the type stays as it was.
  const auto newcomers =
      std::ranges::count_if(kFirstLevelOfType, [&](int first) { return levelNo >= first; });
  if (newcomers > 0) zombieType = randomInt(1, 1 + static_cast<int>(newcomers));
}

void scr_CannonMove::showZombieHead() { sprHead->show(fmt::format("zombie-head-{}", zombieType)); }

// The body waits outside the physics, so that no shot depends on how long the player took over it.
void scr_CannonMove::loadZombie() {
  goZombi = makeZombie(zombieType);
  goZombi->setActive(false);
  showZombieHead();
}

Routine scr_CannonMove::allowForTouch() {
  countOffShot();
  // While this is empty, callActionUpCode fires nothing. A body that was loaded during the waits
  // below is kept, hence the check before loadZombie.
  goZombi = {};
  co_await seconds(0.1);
  countGoal("GP_SootZ_500");
  nextZombieType();
  co_await seconds(0.1);
  if (!goZombi) loadZombie();
  co_await seconds(0.3);

  if (scr_MC_Play::targetsRemain()) {
    if (hasZombiesLeft()) {
      // Undoes the 0 that calZombiPower set at the shot, so that one shot is counted off and the
      // next body loaded before another can start.
      allowTouch = 1;
      sprHead->setEnabled(true);
    } else if (allowCannonMove == 1 && scr_MC_Play::level_complete_called == scr_MC_Play::kNotWon) {
      start(checkForZeroVelo(), "checkForZeroVelo");
    }
  }
  restartIdleHint();
}

void scr_CannonMove::countOffShot() {
  // The level's own stock goes first. The pack is used only once that is 0, and its new count is
  // saved with each shot. The warning starts on the step from 6 to 5 and ends on the step from 1
  // to 0.
  if (TotalZombies > 0) {
    setNumber(txtMZombiCount, --TotalZombies);
    if (TotalZombies == kRunningLow) {
      txtMZombiCount->text()->color = kWarning;
      pulseCounter(txtMZombiCount, 1.3f, 0.5f);
    } else if (TotalZombies == 0) {
      txtMZombiCount->text()->color = kWhite;
      calmCounter(txtMZombiCount);
    }
  } else if (ZPUSED > 0) {
    prefs::ZombiePack.set(--ZPUSED);
    setNumber(txtZPZombieCount, ZPUSED);
    countPackGoal();
  }
}

Routine scr_CannonMove::checkForZeroVelo() {
  // This also keeps allowForTouch from starting the wait again, as it asks for 1 there.
  allowCannonMove = 0;
  co_await seconds(3);  // the last zombie is still flying
  if (!scr_MC_Play::targetsRemain()) co_return;
  const bool refillIsDue = ZPUSED == kPackNotInUse && prefs::ZPReload.get() == 0;
  co_await seconds(2);
  if (!scr_MC_Play::targetsRemain()) co_return;
  refillIsDue ? giveFreeRefill() : offerRescue();
}

void scr_CannonMove::giveFreeRefill() {
  if (prefs::ZPReload.get() != 0) return;
  prefs::ZPReload.set(1);
  prefs::ZombiePack.set(kFreeRefill);
  sprHead->setEnabled(true);
  txtZPZombieCount->parent()->sprite()->color = kWhite;
  if (const ObjectRef popup = instantiate("prefab/zombieReloaded")) start(callGs(popup));
}

Routine scr_CannonMove::callGs(ObjectRef popup) {
  popup->setXY({kOffRight, Camera::kCentre.y});
  moveTo(popup, {.x = 0}, linear(1));
  showSheet(backdrop(), 1, kOpenOrdinary);
  suspendMusic();
  playOwnSound(popup);
  co_await seconds(0.2);
  muteLevel();
}

void scr_CannonMove::offerRescue() {
  const bool again = rescueVideoCount_ > 0;
  if (again && rescueOfferIsOpen()) return;
  // Goes from 0 to 1 to 2 and then stays at 2, the value at which AnimationUpdateWatch adds a
  // power to the zombies.
  rescueVideoCount_ = again ? kLaterRescue : kFirstRescue;
  const bool offersPower = again && prefs::power_unlocked[1].get() == 1;
  instantiate(offersPower ? "prefab/zombieRescueVideo_1" : "prefab/zombieRescueVideo_0");
  sprHead->setEnabled(true);
}

}  // namespace game
