// How other screens hand control back to the menus.

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_facade.h"
#include "game/social/social_handler.h"

namespace game {

void s_touch_handler::unlockNewEpisod() {
  // With a lab to pass into, its number is stored before the popup opens, and the early return
  // leaves the map and backdrop as they are. Only without one does the map go live again.
  if (const auto lab = labToPassInto(prefs::last_level_reached.get())) {
    fbModule::currentLockedLab = *lab;
    return openLabUnlockedPopup();
  }
  setLabMapLive(true);
  backdrop()->setActive(false);
  s_menu_scroll::release();
}

void s_touch_handler::unlockHalloween() {
  prefs::episod_status[kSeasonalLab].set(1);
  SocialHandler::specialMode = SocialHandler::kSeasonalMode;
  showLevelGrid();
  prefs::active_episod.set(kSeasonalLab);
  s_menu::newGoal = 0;
}

void s_touch_handler::Unlock_halloweenFrom_gamecomplete() {
  after(
      0.5, [this] { unlockHalloween(); }, "callunlockHalloween");
}

void s_touch_handler::continueGameplay() {
  // An enabled s_menu means that the map is already running, so the popup flag is left alone too.
  if (labMapScreen()->get<s_menu>()->enabled()) return;
  resumeLabMap();
  s_menu_scroll::pop_up_Flag = false;
}

void s_touch_handler::onlevelComplete() {
  hideLevelHud();
  showLabMap();
  // Clears a special close time left by an earlier popup, which closesOrdinarily would otherwise
  // still read.
  closeTime_ = kCloseOrdinary;
}

Routine s_touch_handler::openShop(ShopOpening opening) {
  shopContainer()->setActive(true);
  s_menu_scroll::pop_up_Flag = true;
  co_await seconds(0.5);
  // A shop page that closed meanwhile has switched it off.
  shopContainer()->setActive(true);
  send(shopContainer(), "LoadCoinData", opening);
}

// The page and the time travel together: outOfCoins(2) reaches the shop as the opening
// {kOutOfCoinsPage, 2}, after openShop's half second.
Routine s_touch_handler::outOfCoins(float time) { return openShop({kOutOfCoinsPage, time}); }

Routine s_touch_handler::outOfGems(float time) { return openShop({kOutOfGemsPage, time}); }

}  // namespace game
