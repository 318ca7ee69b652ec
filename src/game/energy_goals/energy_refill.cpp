/*
 * Takes an energy popup off the screen and brings on what comes next. closeEnergyPopup follows the
 * stored route: the goal screen is built anew, the power screen slides back, and any other route
 * ends in the menus. showRefilled follows a refill, and sendShortToShop a balance that was too
 * small. Each path starts the popup's closing and then waits, so that the next screen does not
 * come up over it.
 */
#include "game/energy_goals/energy_refill.h"

#include "game/energy_goals/energy_popup.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/results/energy_refilled.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_data.h"

namespace game {
namespace {

constexpr float kMenuClose = 0.5f;

Routine returnToGoals(ObjectRef popup, ShopRoute* lastScreen) {
  closePopup(popup, kStacked);
  const ObjectRef goals = instantiate("prefab/goalScreen");
  co_await seconds(kStacked);
  // Tested after the wait, in which the new screen could have been destroyed.
  if (goals) {
    goals->setActiveWithDescendants(true);
    openPopup(goals, kStacked);
  }
  *lastScreen = ShopRoute::None;
}

Routine returnToPowerScreen(ObjectRef popup, ShopRoute* lastScreen) {
  closePopup(popup, kStacked);
  co_await seconds(kStacked);
  // It kept its state while it waited aside, so it is only slid back.
  openPopup(powerScreen(), kStacked);
  s_menu_scroll::do_click = inLevel() ? 2 : 0;
  *lastScreen = ShopRoute::None;
}

Routine returnToMenus(ObjectRef popup, float menuWait) {
  closePopup(popup, kMenuClose);
  co_await seconds(menuWait);
  if (inLevel()) {
    // From a result panel: the level is over, and the map takes its place.
    enterMenus();
    s_level_lock::level_flag = true;
    showLabMap();
  }
  s_menu_scroll::release();
  // The return routes of the shop and of the social screens are cleared too, so that no later
  // visit follows an old one.
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  h_FBLoadData::FB_lastScreen.clear();
}

}  // namespace

bool returnsToPowerScreen(ShopRoute lastScreen) {
  // Both routes lead back to the same screen; the second also has to do with energy, which makes
  // no difference here.
  return lastScreen == ShopRoute::PowerScreen || lastScreen == ShopRoute::PowerScreenEnergy;
}

Routine showRefilled(ObjectRef popup) {
  closePopup(popup, kRefillSlide);
  co_await seconds(kRefillSlide);
  refreshCounters();
  if (const auto note = createRefilledNote<k_ExcellentScript>()) openPopup(note->object(), kStacked);
  send(mainCamera(), "checkEnergyGoal");
}

// The text is taken by value because it is used after the wait, when a caller's temporary could be
// gone.
Routine sendShortToShop(ObjectRef popup, Currency currency, std::string visitType) {
  closePopup(popup, kRefillSlide);
  co_await seconds(kRefillSlide);
  // The route, the currency and the visit type are all written before the message goes out, so
  // whoever handles it finds them set.
  ShopDetails_Weapon::last_Screen = s_energy_pop_up::lastScreen;
  ShopDetails_Weapon::last_Screen_energy = currency == Currency::Coins ? "coins" : "gems";
  prefs::shopVisit_Type.set(visitType);
  sendOptional(mainCamera(), currency == Currency::Coins ? "OutOfCoins" : "OutOfGems", kStacked);
}

// lastScreen is written through after the waits, so it must outlive the routine and the popup;
// s_energy_pop_up passes a static. The caller must not clear it beforehand, since the route is
// chosen from it.
Routine closeEnergyPopup(ObjectRef popup, ShopRoute* lastScreen, float menuWait) {
  if (*lastScreen == ShopRoute::GoalScreen) co_return co_await returnToGoals(popup, lastScreen);
  if (returnsToPowerScreen(*lastScreen)) co_return co_await returnToPowerScreen(popup, lastScreen);
  co_await returnToMenus(popup, menuWait);
}

}  // namespace game
