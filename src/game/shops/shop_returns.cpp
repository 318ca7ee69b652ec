/*
 * Closes the popup being left, gives it time to go, and brings back the screen beneath it. Inside
 * a level, returnInLevel takes the stored return target and looks it up in a table of result
 * panels; a target that isn't there goes to returnToLevel, which decides by the state of play. The
 * remaining routines serve callers that already know their screen. They share the static pause,
 * cannon and menu flags, which are set back only after the wait.
 */
#include "game/shops/shop_returns.h"

#include <algorithm>
#include <utility>

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/powers/power_screen.h"
#include "game/results/leave_level.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shops/coin_shop.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kPanelDepth = -5;

// With nothing to close, the callers still wait as long, so the timing is the same either way.
void closeIfThere(ObjectRef leaving, float time) {
  if (leaving) closePopup(leaving, time);
}

// The panel is switched on and put beyond the right edge before it opens, so it comes in from the
// same place wherever it had been left.
void slideInPanel(ObjectRef panel, float depth) {
  panel->setActive(true);
  panel->setPosition({kOffRight, 0, depth});
  openPopup(panel, kStacked);
}

}  // namespace

// Tries three outcomes in order: play on, lost, then won. The rescue offer is looked at only when
// targets remain and the zombies have run out; with no offer either, levelLost() decides.
Routine returnToLevel(ObjectRef leaving) {
  // Out of zombies, the level is not lost while its rescue offer still waits for the player.
  if (scr_MC_Play::targetsRemain() && (scr_CannonMove::hasZombiesLeft() || openRescueOffer())) {
    closeIfThere(leaving, kCloseOrdinary);
    co_await seconds(kCloseOrdinary);
    // Frozen by whoever opened the shop; a level that is not frozen is left as it is.
    resumeLevel();
    // An empty cannon waits for the zombies that the open offer may grant.
    if (!scr_CannonMove::hasZombiesLeft()) lockCannon();
  } else if (scr_MC_Play::levelLost()) {
    closeIfThere(leaving, kStacked);
    co_await seconds(kStacked);
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
    instantiate("prefab/level_failed");
  } else {
    closeIfThere(leaving, kCloseOrdinary);
    co_await seconds(kCloseOrdinary);
    openWinPanelIfWon();
  }
}

Routine returnToWinPanel(ObjectRef leaving) {
  closeIfThere(leaving, kStacked);
  co_await seconds(kStacked);
  // On the last level the all-complete panel replaces the win panel if it exists; otherwise the
  // ordinary panel is used.
  if (currentLevel() == s_mainCamera::lastLevel) {
    if (const ObjectRef allDone = find("allLevelComplete(Clone)")) {
      send(allDone, "setBool");
      // At x 0 the panel is already in place, so it is re-armed but not opened a second time.
      if (allDone->position().x != 0) openPopup(allDone, kStacked);
      co_return;
    }
  }
  const ObjectRef panel = sceneObject("menu")->findChild("level_completed");
  if (!panel) co_return;
  slideInPanel(panel, kPanelDepth);
  send(panel, "reassignData");
}

Routine returnToLossPanel(ObjectRef leaving) {
  closeIfThere(leaving, kStacked);
  co_await seconds(kStacked);
  if (const ObjectRef panel = find("level_failed(Clone)")) {
    send(panel, "setBool");
    slideInPanel(panel, kPanelDepth);
  }
}

namespace {

Routine toAllLevelsComplete(ObjectRef leaving) {
  closeIfThere(leaving, kStacked);
  co_await seconds(kStacked);
  if (const ObjectRef panel = find("allLevelComplete(Clone)")) {
    // Keeps the panel's own depth, where slideInPanel would force kPanelDepth.
    panel->setPosition({kOffRight, 0, panel->position().z});
    openPopup(panel, kStacked);
    send(panel, "setBool");
  }
}

Routine toGetMoreZombies(ObjectRef leaving) {
  closeIfThere(leaving, kStacked);
  const ObjectRef dimming = sceneObject("otherScreen/FB_Black");
  fadeTo(dimming, 0, {.time = kStacked, .onComplete = [dimming] { dimming->setActive(false); }});
  sendOptional(find("level_failed(Clone)"), "setBool");
  co_return;
}

// Slides the panel back along x while the popup is still closing, without waiting for it.
Routine toLossPanelInPlace(ObjectRef leaving) {
  closeIfThere(leaving, kCloseOrdinary);
  if (const ObjectRef panel = find("level_failed(Clone)")) {
    moveTo(panel, {.x = 0}, {.time = kStacked, .ease = Ease::InBack});
    send(panel, "setBool");
  }
  co_return;
}

struct PanelRoute {
  ShopRoute target;
  Routine (*go)(ObjectRef leaving);
};

// Covers only the targets that have a panel; a route missing here falls back to the level, so the
// table need not hold every one.
constexpr PanelRoute kPanelRoutes[] = {
    {ShopRoute::ZombieCompleted, returnToWinPanel},
    {ShopRoute::SocialZombieCompleted, returnToWinPanel},
    {ShopRoute::ZombieFailed, returnToLossPanel},
    {ShopRoute::SocialZombieFailed, returnToLossPanel},
    {ShopRoute::AllLevelsCompleted, toAllLevelsComplete},
    {ShopRoute::GetMoreZombies, toGetMoreZombies},
    {ShopRoute::LevelFailedZombies, toLossPanelInPlace},
    {ShopRoute::LevelFailedCoinGems, toLossPanelInPlace},
};

}  // namespace

Routine returnInLevel(ObjectRef leaving) {
  // Emptied before the first wait, so a target set while the way back runs is kept.
  const ShopRoute target = std::exchange(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  const auto route = std::ranges::find(kPanelRoutes, target, &PanelRoute::target);
  if (route == std::end(kPanelRoutes)) {
    co_await returnToLevel(leaving);
  } else {
    co_await route->go(leaving);
  }
}

Routine returnToPowerScreen(ObjectRef leaving) {
  closeIfThere(leaving, kStacked);
  co_await seconds(kStacked);
  const ObjectRef screen = powerScreen();
  screen->setActive(true);
  // Redrawn before it opens, so old balances are not seen sliding in.
  send(screen, "showData");
  openPopup(screen, kStacked);
  s_levelPower::level_power_flag = false;
  scr_CannonMove::allowCannonMove = 1;
}

// Taps return after kStacked whatever closing time the caller passes.
Routine returnToMenus(ObjectRef leaving, float close) {
  closeIfThere(leaving, close);
  co_await seconds(kStacked);
  s_menu::episod_rays = true;
  s_menu_scroll::release();
}

void showPackInUse(int zombies) {
  // Set even when the button is absent. The label alone is floored: -1 is stored as it is and
  // shown as 0.
  scr_CannonMove::ZPUSED = zombies;
  if (const ObjectRef button = find("btnzombiePack")) {
    button->sprite()->show("zombie-pack-button-active");
    setNumber(button->child("txtZPZombies"), std::max(zombies, 0));
  }
}

}  // namespace game
