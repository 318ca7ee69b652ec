#pragma once

#include <string>

#include "game/common.h"
#include "game/shops/shop_route.h"
#include "game/ui/presenter.h"

// The ways out of a level that the result panels, the pause menu and the quit prompt share. `panel` is the
// caller's own object, which these slide out; a routine ends before the presenter disposes of that.
namespace game {

enum class LevelExit { LevelGrid, LabMap };

// Leaving a level for the menus: the power screen is no longer the open one and the level goes at once, and
// `wait` later the panel slides out for `to`.
Routine leaveLevel(ObjectRef panel, LevelExit to, float wait = 0.5f);

// The steps after it, for a caller that has cleared the level itself a moment before.

// Ends level mode and shows the grid of the level's lab.
void leaveToLevelGrid(ObjectRef panel);
// Ends level mode and shows the lab map, under the lab-unlocked popup when an unlock is pending.
void leaveToLabMap(ObjectRef panel);
// Ends level mode and announces the lab after the current level's.
Routine leaveToLabUnlock(ObjectRef panel);

// Retry and Next: the power screen of the current level, or a refill when there is no energy. Level mode
// stays on. `returnTo` tells the energy popups where the player came from.
Routine leaveToPowerScreen(ObjectRef panel, ShopRoute returnTo);

// The free refill if it has never been offered, else the one for sale.
void offerEnergyRefill(ShopRoute returnTo, float time = kStacked);

// A popup that gives the level up: a zombie still in flight can win it no more. The loss panel opens
// kStacked later, once the popup has begun to slide out.
Routine openLossPanel();
// The same by the back key, which also removes the level at once; the panel still shows what was scored.
void dropLostLevel();

// Before the first shot and the first power, leaving costs nothing, and the pause menu leaves at once.
bool levelHasBegun();
// Gives back what the power screen charged for the level: its energy point and its boosts. Stored at once, so
// that an abrupt end keeps it.
void refundUnbegunLevel();

// Back from the pause menu or its question to a frozen level that was won or lost meanwhile: `popup` slides
// out and the level's panel opens, which ends the pause.
bool levelWasDecided();
Routine openDecidedPanel(ObjectRef popup, float closeToWin, float waitForWin);
// For a level won while its menu slid away: the win panel, and true.
bool openWinPanelIfWon();

// These two put the panel aside. What they open brings it back by `returnTo`, its
// ShopDetails_Weapon::last_Screen. The zombie shop, or the note that it is still locked.
Routine visitZombieShop(ObjectRef panel, ShopRoute returnTo);
// That note, or the connection error, whichever `returnTo` stands for.
Routine stepAsideForAlert(ObjectRef panel, ShopRoute returnTo);

}  // namespace game
