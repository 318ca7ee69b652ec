#pragma once

#include <string>

#include "game/common.h"
#include "game/shell/wallet.h"
#include "game/shops/shop_route.h"

// What the energy popups share: the paid refill with its confirmation, the road to the shop when the player
// is short, and the way back by s_energy_pop_up::lastScreen.
namespace game {

inline constexpr float kRefillSlide = 0.3f;

// The return targets that lead back to the power screen.
bool returnsToPowerScreen(ShopRoute lastScreen);

// After a refill has been paid: `popup` slides out, and the "Energy Refilled" note comes in its place.
Routine showRefilled(ObjectRef popup);

// For want of `currency`: `popup` slides out and the shop opens on that page, with the refill pending.
// `visitType` is how the visit counts for the player's segment.
Routine sendShortToShop(ObjectRef popup, Currency currency, std::string visitType);

// Slides `popup` out and goes back where `lastScreen` says: s_energy_pop_up::lastScreen, or a popup's own
// copy of it, which outlives the popup. To a result panel or the menus it waits `menuWait` before it hands
// the menus back.
Routine closeEnergyPopup(ObjectRef popup, ShopRoute* lastScreen, float menuWait);

}  // namespace game
