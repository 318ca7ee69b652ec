#pragma once

#include "game/common.h"

// The screens that a shop, its alert or its success popup hands back to. Each closes `leaving` first, when
// it is given.
namespace game {

// To the level under the shop: play goes on with every body's flight, or the panel of a level that was won or
// lost meanwhile opens. Zombies are left while the level's own or a pack's are.
Routine returnToLevel(ObjectRef leaving);

// The result panels that stepped aside for a shop, re-armed.
Routine returnToWinPanel(ObjectRef leaving);
Routine returnToLossPanel(ObjectRef leaving);

// In a level, the zombie shop and its alert hand back by their return target: to the result panel that sent
// the player, or to the level under way for any other target. The target is emptied.
Routine returnInLevel(ObjectRef leaving);

// The power screen, redrawn with the new balances.
Routine returnToPowerScreen(ObjectRef leaving);

// The lab map or the level grid under the shop takes taps again.
Routine returnToMenus(ObjectRef leaving, float close);

// Shows the player's packs on the level's pack button, and makes them the ones in use.
void showPackInUse(int zombies);

}  // namespace game
