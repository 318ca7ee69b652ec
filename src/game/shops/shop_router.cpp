// The way back from the coins-and-gems shop, or from an alert over it, to the screen that sent the player:
// one route for each value of ShopDetails_Weapon::last_Screen, which every route empties.

#include <utility>

#include "game/energy_goals/energy_popup.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/shop_returns.h"

namespace game {
namespace {

void closeIfThere(ObjectRef go, float time) {
  if (go) closePopup(go, time);
}

Routine byPlayMode(ObjectRef go) {
  if (inLevel() && pauseMenuIsUp()) {
    // A pause menu opened over it holds the level, and gives it back when it is answered.
    closeIfThere(go, kStacked);
    co_return;
  }
  if (inLevel()) {
    // A shop that opened as the level began leaves its lesson in charge.
    if (scr_MC_Play::Pause_active != scr_MC_Play::kUnderLesson)
      scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
    co_await returnToLevel(go);
  } else {
    co_await returnToMenus(go, kCloseOrdinary);
  }
}

Routine toWantMoreEnergy(ObjectRef go) {
  closeIfThere(go, kStacked);
  co_await seconds(kStacked);
  s_energy_pop_up::lastScreen = ShopRoute::PowerScreenEnergy;
  openPopup("prefab/WantMoreEnergy", kStacked);
}

// The menus' energy counter sent the player: its popup again, as the energy now stands.
Routine toEnergyOffer(ObjectRef go) {
  closeIfThere(go, kStacked);
  co_await seconds(kStacked);
  s_energy_pop_up::lastScreen = ShopRoute::MainScreen;
  if (!canAfford(Currency::Energy, 1)) {
    // The popup handed over to be closed is still sliding out.
    const ObjectRef open = find("energy_pop_up(Clone)");
    if (!open || open == go) openPopup("prefab/energy_pop_up", kOpenOrdinary);
  } else if (!energyIsFull()) {
    openPopup("prefab/WantMoreEnergy", kStacked);
  } else if (labMapScreen()->active() || levelGridScreen()->active()) {
    s_menu_scroll::release();
  } else if (powerScreen()->active()) {
    send(powerScreen(), "showData");
  }
}

Routine toLevelGrid(ObjectRef go) {
  closeIfThere(go, kCloseOrdinary);
  s_menu_scroll::release();
  co_return;
}

// The level was left for want of energy: the lab map.
Routine toLabMapAfterLevel(ObjectRef go) {
  closeIfThere(go, kCloseOrdinary);
  co_await seconds(kCloseOrdinary);
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  enterMenus();
  showLabMap();
  s_menu_scroll::release();
}

Routine toPrizeWheel(ObjectRef go) {
  closeIfThere(go, kStacked);
  co_await seconds(kStacked);
  openPopup("prefab/DailySpin_Root", kStacked);
  sceneObject("otherScreen/FB_Black")->setActive(false);
}

Routine toGoals(ObjectRef go) {
  closeIfThere(go, kStacked);
  co_await seconds(kStacked);
  openPopup("prefab/goalScreen", kStacked);
}

Routine toLabMap(ObjectRef go) {
  closeIfThere(go, kCloseOrdinary);
  co_await seconds(kStacked);
  setLabMapLive(true);
  refreshLabMap();
  s_menu_scroll::release();
}

Routine toLabPass(ObjectRef go) {
  constexpr float kWait = 0.2f;
  closeIfThere(go, kStacked);
  co_await seconds(kWait);
  if (const ObjectRef pass = find("labPass_pop_up_New(Clone)")) {
    moveTo(pass, {.x = 0}, {.time = kStacked, .ease = Ease::InBack});
  } else {
    openPopup("prefab/labPass_pop_up_New", kStacked);
  }
}

Routine toSeasonalPrompt(ObjectRef go) {
  closeIfThere(go, kCloseOrdinary);
  s_menu_scroll::release();
  co_return;
}

struct Route {
  ShopRoute route;
  Routine (*go)(ObjectRef go);
};

constexpr Route kRoutes[] = {
    {ShopRoute::None, byPlayMode},
    {ShopRoute::PowerScreen, returnToPowerScreen},
    {ShopRoute::PowerScreenEnergy, toWantMoreEnergy},
    {ShopRoute::MainScreen, toEnergyOffer},
    {ShopRoute::LevelScreen, toLevelGrid},
    {ShopRoute::LevelCompleted, toLabMapAfterLevel},
    {ShopRoute::LevelFailed, toLabMapAfterLevel},
    {ShopRoute::ZombieCompleted, returnToWinPanel},
    {ShopRoute::ZombieFailed, returnToLossPanel},
    {ShopRoute::DailySpin, toPrizeWheel},
    {ShopRoute::GoalClick, toGoals},
    {ShopRoute::GoalScreen, toGoals},
    {ShopRoute::LabUnlockInApp, toLabMap},
    {ShopRoute::LabPassInApp, toLabMap},
    {ShopRoute::LabPassConnectionError, toLabPass},
    {ShopRoute::SeasonalUnlock, toSeasonalPrompt},
    {ShopRoute::SeasonalLevelComplete, toSeasonalPrompt},
    // Written for the zombie shop, the sign-in and the cross-promotion, whose own ways back come first; a
    // coin shop opened over them goes back by the play mode.
    {ShopRoute::ActiveGameplay, byPlayMode},
    {ShopRoute::GetMoreZombies, byPlayMode},
    {ShopRoute::SocialZombieCompleted, byPlayMode},
    {ShopRoute::SocialZombieFailed, byPlayMode},
    {ShopRoute::AllLevelsCompleted, byPlayMode},
    {ShopRoute::LevelFailedZombies, byPlayMode},
    {ShopRoute::LevelFailedCoinGems, byPlayMode},
    {ShopRoute::GamesSignIn, byPlayMode},
    {ShopRoute::CrossPromotion, byPlayMode},
};

static_assert(coversEveryRoute(kRoutes));

const Route& routeFor(ShopRoute route) { return kRoutes[static_cast<std::size_t>(route)]; }

}  // namespace

Routine ShopDetails_Weapon::OnBackPress(ObjectRef go) {
  allow_click = false;
  prefs::gemsIAPLocation.set("");
  prefs::coinIAPLocation.set("");
  if (const ObjectRef back = find("btn_back"); back && animateButton == 0) {
    playOwnSound(object());
    punchButton(back);
    co_await seconds(0.5);
  }
  animateButton = 0;
  sendOptional(mainCamera(), "resetPowerValues");
  s_levelPower::markLeft();
  s_menu::episod_no = labOf(currentLevel());
  const Route& route = routeFor(std::exchange(last_Screen, ShopRoute::None));
  co_await route.go(go);
  afterReturn();
}

}  // namespace game
