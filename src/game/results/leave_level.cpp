/*
 * Carries the player from a level to the menus, a shop, a refill or a result panel. The exits
 * mostly slide the caller's panel out, put the shared level and menu state in order, and then show
 * the next screen. Those to the grid and the map do not clear the level, so leaveLevel() or the
 * caller does that beforehand. Alerts, shops and refills learn the way back from a static route,
 * which is written before they open.
 */
#include "game/results/leave_level.h"

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/free_refill.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_screen.h"
#include "game/results/pause_menu.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/zombie_shop_alert.h"

namespace game {
namespace {

// Sets episod_no to the current level's lab before a grid or map is shown, so the screen opens on
// that lab. Any change to episod_no has to come after this call.
void endLevelMode() {
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  s_menu::episod_no = labOf(currentLevel());
  s_menu_scroll::release();
  enterMenus();
}

}  // namespace

Routine openLossPanel() {
  scr_MC_Play::markLost();
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  co_await seconds(kStacked);
  instantiate("prefab/level_failed");
}

Routine leaveLevel(ObjectRef panel, LevelExit to, float wait) {
  s_levelPower::markLeft();
  clearLevel();
  co_await seconds(wait);
  to == LevelExit::LabMap ? leaveToLabMap(panel) : leaveToLevelGrid(panel);
}

void dropLostLevel() {
  s_menu::episod_rays = true;
  s_levelPower::markLeft();
  // The score is carried across clearLevel() and the loss is marked after it, so that neither
  // depends on what clearing resets.
  const int score = scr_MC_Play::newScore;
  clearLevel();
  scr_MC_Play::markLost();
  scr_MC_Play::newScore = score;
  s_menu::episod_no = labOf(currentLevel());
}

void leaveToLevelGrid(ObjectRef panel) {
  closePopup(panel);
  endLevelMode();
  showLevelGrid();
}

void leaveToLabMap(ObjectRef panel) {
  // One reading decides all three steps: with an unlock pending the panel closes at the stacked
  // pace, the map is shown without being live, and the popup opens over it.
  const bool unlockPending = s_menu::episod_unlocked;
  closePopup(panel, unlockPending ? kStacked : kCloseOrdinary);
  endLevelMode();
  showLabMap(!unlockPending);
  if (unlockPending) openLabUnlockedPopup(kStacked);
}

Routine leaveToLabUnlock(ObjectRef panel) {
  closePopup(panel, kStacked);
  co_await seconds(kStacked);
  endLevelMode();
  // Must follow endLevelMode(), which would overwrite it: for a level in lab 2 that call sets 2,
  // and this makes it 3.
  ++s_menu::episod_no;
  showLabMap(/*live=*/false);
  openLabUnlockedPopup(kStacked);
}

Routine leaveToPowerScreen(ObjectRef panel, ShopRoute returnTo) {
  closePopup(panel, kStacked);
  co_await seconds(kStacked);
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  if (canAfford(Currency::Energy, 1)) {
    openPowerScreen(kStacked);
  } else {
    offerEnergyRefill(returnTo);
  }
}

void offerEnergyRefill(ShopRoute returnTo, float time) {
  // When the free offer opens, the paid popup's lastScreen stays as it was, as the free one is
  // given its route here.
  if (offerFreeRefill(returnTo, time)) return;
  s_energy_pop_up::lastScreen = returnTo;
  openPopup("prefab/energy_pop_up", time);
}

bool levelHasBegun() {
  // Either sign is enough. With ALLOWED_ZOMBIE at 5 and powerCut at 0, a TotalZombies of 5 means
  // not begun, and 4 means begun.
  return scr_CannonMove::powerCut != 0 || scr_CannonMove::TotalZombies != scr_MC_Play::ALLOWED_ZOMBIE;
}

void refundUnbegunLevel() {
  // The power screen charges energy only for the levels that cost it.
  if (currentLevel() > kLastFreeLevel) changeBalance(Currency::Energy, 1);
  const int coins = static_cast<int>(s_levelPower::totalCoins);
  const int gems = static_cast<int>(s_levelPower::totalGems);
  // The balances go up and the spending totals go down by the same amounts: boosts for 300 coins
  // and 2 gems add 300 and 2 here and take 300 and 2 off the totals.
  changeBalance(Currency::Coins, coins);
  changeBalance(Currency::Gems, gems);
  prefs::coinsSpend.add(-coins);
  prefs::gemsSpend.add(-gems);
  // Paid back once, however the level is left.
  s_levelPower::totalCoins = s_levelPower::totalGems = 0;
}

// Says that no targets remain, be it a win or a loss; openDecidedPanel() tells the two apart.
bool levelWasDecided() { return !scr_MC_Play::targetsRemain(); }

Routine openDecidedPanel(ObjectRef popup, float closeToWin, float waitForWin) {
  // A menu over a lesson lifted the dimming sheet, which would cover the panel.
  s_pause::leaveLessonOverlay();
  if (scr_MC_Play::levelLost()) {
    closePopup(popup, kStacked);
    co_await seconds(kStacked);
    // It is gone by the time the panel looks for what it must wait for.
    destroy(popup);
    instantiate("prefab/level_failed");
    co_return;
  }
  // Here the level was not lost. Should it not count as won either, openWinPanelIfWon() opens
  // nothing and the popup has simply closed.
  closePopup(popup, closeToWin);
  co_await seconds(waitForWin);
  openWinPanelIfWon();
}

bool openWinPanelIfWon() {
  if (!scr_MC_Play::levelWon()) return false;
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  // Once for each win, whoever asks. A show still under way ends as a tap would end it, or it would count
  // the bonus on the HUD a second time behind the panel.
  if (scr_MC_Play::level_complete_called == scr_MC_Play::kBonusPhase) {
    scr_MC_Play::skipBonusPhase();
  } else {
    scr_MC_Play::callLCPopUps();
  }
  return true;
}

Routine visitZombieShop(ObjectRef panel, ShopRoute returnTo) {
  if (prefs::ZPReload.get() < 1) {
    co_await stepAsideForAlert(panel, returnTo);
    co_return;
  }
  prefs::shopVisit_Type.set("natural");
  // Written before the shop is created, so that the shop finds its way back from the start.
  ShopDetails_Weapon::last_Screen = returnTo;
  moveTo(panel, {.x = kOffLeft}, {.time = kStacked, .ease = Ease::InBack});
  co_await seconds(kStacked);
  if (const ObjectRef shop = instantiate("prefab/zombie_shop")) {
    send(shop, "offerCheck");
    openPopup(shop, kStacked);
  }
}

Routine stepAsideForAlert(ObjectRef panel, ShopRoute returnTo) {
  constexpr float kSlide = 0.2f;
  moveTo(panel, {.x = kOffLeft}, linear(kSlide));
  co_await seconds(kSlide);
  // Cleared so that an earlier failed purchase is not carried over into this alert.
  ShopDetails_Weapon::purchaseFailed = false;
  ShopDetails_Weapon::last_Screen = returnTo;
  openAlert<s_closeZombieShop>(kStacked);
}

}  // namespace game
