// Starting the level from the power screen: the boosts are paid for and handed to the cannon, the free power
// given, the energy point spent, and the level built in place of the menus or of the finished level.

#include <algorithm>

#include "game/energy_goals/goals.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/new_power_popup.h"
#include "game/powers/power_screen.h"
#include "game/powers/power_screen_parts.h"
#include "game/results/bonus_power_popup.h"
#include "game/results/run_of_losses.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"

namespace game {
namespace {

constexpr int kSkipLevel = 20;
constexpr int kAllBoosts = 5;
constexpr float kQuickClose = 0.3f;  // when a lesson follows at once

// A power won by the video counts one charge more, even where the level does not offer it.
void addCharge(int& state) { state = std::max(state, 0) + 1; }

bool skipIsGiven(int level) {
  return level == kSkipLevel &&
         prefs::power_unlocked[powerInfo(power_id::kSkip).unlockNumber].get() == power_unlock::kUnlocked;
}

// What a chosen boost gives the cannon once it is paid for.
struct BoostHandOver {
  bool s_levelPower::*chosen;
  int* state;
  int given;
};

// No level start can choose five, but the goal would count it.
void countAllBoosts() {
  if (const std::optional<int> slot = findGoalSlot("selectAllPower")) {
    setGoalProgress(*slot, s_mainCamera::mlist_notCompletedGoals[*slot].limit);
  }
}

}  // namespace

Routine s_levelPower::startGamePlay(bool isVideo) {
  const int boosts = payForBoosts(isVideo);
  addVideoPowers();
  if (introducePowerId != 0) checkForIntroducedPower();
  spendEnergy();
  setCurrentLevel(current_level);
  if (boosts == kAllBoosts) countAllBoosts();
  co_await dismissLesson();
  lowerBackdrop();
  if (prefs::gotFreePower.get() == 1 && inLevel()) co_return co_await handOverToBonusPopup();
  co_await buildLevel();
}

// Returns how many boosts the cannon was handed: none unless something was charged.
int s_levelPower::payForBoosts(bool isVideo) {
  static constexpr BoostHandOver kBoostHandOvers[] = {
      {&s_levelPower::magnetPower, &scr_CannonMove::magnet_power, power_state::kUsed},
      {&s_levelPower::stickyPower, &scr_CannonMove::sticky_power, power_state::kUsed},
      {&s_levelPower::ghostPower, &scr_CannonMove::ghost_power, 1},
      {&s_levelPower::trajectoryPower, &scr_CannonMove::trj_power, power_state::kUsed},
      {&s_levelPower::ttrPower, &scr_CannonMove::ttr_power, 1},
  };
  static_assert(std::size(kBoostHandOvers) == kAllBoosts);
  dropUnaffordable();
  bool charged = false;
  charge(Currency::Coins, totalCoins, isVideo, charged);
  charge(Currency::Gems, totalGems, isVideo, charged);
  if (!charged) return 0;
  int boosts = 0;
  for (const BoostHandOver& boost : kBoostHandOvers) {
    if (!(this->*boost.chosen)) continue;
    *boost.state = boost.given;
    ++boosts;
  }
  return boosts;
}

void s_levelPower::addVideoPowers() {
  if (prefs::videottrtpower.get() == 1) {
    ttrPower = true;
    addCharge(scr_CannonMove::ttr_power);
  }
  if (prefs::videoghostpower.get() == 1) {
    ghostPower = true;
    addCharge(scr_CannonMove::ghost_power);
  }
}

Routine s_levelPower::dismissLesson() {
  if (!popup) co_return;
  scaleTo(popup, {.x = 0, .y = 0}, {.time = 0.3f, .ease = Ease::InBack});
  co_await seconds(0.3);
  destroy(popup);
  popup = {};
  co_await seconds(0.2);
}

// The bonus popup starts the level itself. The screen is parked within half a second of its closing, which
// ends this routine, so all that is left to do is done first.
Routine s_levelPower::handOverToBonusPopup() {
  updateRetryCount();
  resetAllValue();
  closePopup(object(), kStacked);
  prefs::gotFreePower.set(0);
  co_await seconds(kStacked);
  if (const ObjectRef bonus = instantiate("prefab/powerUnlocked")) {
    destroy(bonus->get<s_newPowerUnlocked>());
    bonus->add<k_BonusPopupScreenScript>();
    openPopup(bonus, kStacked);
  }
}

Routine s_levelPower::buildLevel() {
  if (introducePowerId != 0) setUnlockValue(introducePowerId, power_unlock::kInstructionDue);
  if (skipIsGiven(current_level)) scr_CannonMove::skip_power = 1;
  const float closeTime = introducePowerId > 0 || skipIsGiven(current_level) ? kQuickClose : kCloseOrdinary;

  if (inLevel()) {
    s_menu_scroll::do_click = kMenusHeldOverResults;
    clearLevel();
  } else {
    co_await seconds(0.5);
  }
  beginLevel();
  // The level's own counters are up now; the screen's would slide out over them.
  buttons->setActive(false);
  co_await seconds(kLevelRevealDelay);
  sceneObject("menu")->setActive(true);
  updateRetryCount();
  resetAllValue();
  closePopup(object(), closeTime);
}

// A video start charges even what is 0, as the boosts are then handed over all the same.
void s_levelPower::charge(Currency currency, float& total, bool isVideo, bool& charged) {
  if (total <= 0 && !isVideo) return;
  const int amount = static_cast<int>(total);
  (currency == Currency::Coins ? prefs::coinsSpend : prefs::gemsSpend).add(amount);
  spend(currency, amount);
  charged = true;
}

void s_levelPower::spendEnergy() {
  if (!canAfford(Currency::Energy, 1)) return;
  const bool costsEnergy = currentLevel() > kLastFreeLevel;
  if (costsEnergy) {
    changeBalance(Currency::Energy, -1);
    // The refill runs from the moment the energy stops being full.
    if (s_mainCamera::energy == s_mainCamera::FullEnergy - 1) s_mainCamera::ReadSavedTime();
  }
  if (costsEnergy && prefs::reduce_energy.get() == 1)
    countGoal({"energyuse20", "energyuse50"}, 1, GoalScope::UntilOneCompletes);
}

void s_levelPower::updateRetryCount() {
  guarded([&] {
    database().execute("UPDATE levelInfo SET totalRetry = totalRetry + 1 WHERE id = ?", {currentLevel()});
  });
}

}  // namespace game
