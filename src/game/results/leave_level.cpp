#include "game/results/leave_level.h"

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/free_refill.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/play/level_controller.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/zombie_shop_alert.h"
#include "game/ui/screens.h"

namespace game {
namespace {

void endLevelMode() {
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  s_menu::episod_no = labOf(currentLevel());
  s_menu_scroll::release();
  enterMenus();
}

}  // namespace

void leaveToLevelGrid(ObjectRef panel) {
  closePopup(panel);
  endLevelMode();
  showLevelGrid();
}

void leaveToLabMap(ObjectRef panel) {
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
  ++s_menu::episod_no;
  showLabMap(/*live=*/false);
  openLabUnlockedPopup(kStacked);
}

Routine leaveToPowerScreen(ObjectRef panel, std::string returnTo) {
  closePopup(panel, kStacked);
  co_await seconds(kStacked);
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  if (canAfford(Currency::Energy, 1)) {
    openPowerScreen(kStacked);
  } else {
    offerEnergyRefill(returnTo);
  }
}

void offerEnergyRefill(const std::string& returnTo, float time) {
  if (prefs::ReloadEnergy.get().empty()) {
    k_ReloadFreeEnergyScript::lastScreen = returnTo;
    prefs::ReloadEnergy.set("true");
    openPopup("prefab/ReloadFreeEnergy", time);
  } else {
    s_energy_pop_up::lastScreen = returnTo;
    openPopup("prefab/energy_pop_up", time);
  }
}

Routine visitZombieShop(ObjectRef panel, std::string returnTo) {
  if (prefs::ZPReload.get() < 1) {
    co_await stepAsideForAlert(panel, returnTo);
    co_return;
  }
  prefs::shopVisit_Type.set("natural");
  ShopDetails_Weapon::last_Screen = returnTo;
  moveTo(panel, {.x = kOffLeft}, {.time = kStacked, .ease = Ease::InBack});
  co_await seconds(kStacked);
  if (const ObjectRef shop = instantiate("prefab/zombie_shop")) {
    send(shop, "offerCheck");
    openPopup(shop, kStacked);
  }
}

Routine stepAsideForAlert(ObjectRef panel, std::string returnTo) {
  constexpr float kSlide = 0.2f;
  moveTo(panel, {.x = kOffLeft}, linear(kSlide));
  co_await seconds(kSlide);
  ShopDetails_Weapon::purchaseFailed = false;
  ShopDetails_Weapon::last_Screen = returnTo;
  openAlert<s_closeZombieShop>(kStacked);
}

}  // namespace game
