/*
 * Takes the player from a running level to the gems shop and settles the purchase on the way back.
 * gpBuyPower stops play and opens the shop; afterwards checkForInappPower charges and applies the
 * power, or resetPowerValues puts it back on sale. The power is not passed between them: it is
 * found again by its cannon state, kAwaitingPurchase. Only the button is kept, in goGPPower.
 */
#include "game/play/power_purchase.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/cannon_powers.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/powers/power_ids.h"
#include "game/powers/power_screen.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/player_segment.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

using namespace power_state;

// The order in which a waiting purchase is looked for.
struct Waiting {
  // A reference into the cannon's static fields, so that writing to it changes the power itself.
  int& state;
  int powerId;
};

std::array<Waiting, 6> waitingOrder() {
  return {{{scr_CannonMove::ghost_power, power_id::kGhost},
           {scr_CannonMove::magnet_power, power_id::kMagnet},
           {scr_CannonMove::sticky_power, power_id::kSticky},
           {scr_CannonMove::trj_power, power_id::kTrajectory},
           {scr_CannonMove::skip_power, power_id::kSkip},
           {scr_CannonMove::ttr_power, power_id::kTapToRemove}}};
}

// The level's row for the power, as the power screen read it. Without one the power is free.
int inLevelPrice(int powerId) {
  const std::vector<Power>& rows = s_levelPower::mlist_power;
  const auto row = std::ranges::find(rows, powerId, &Power::power_id);
  if (row != rows.end()) return row->gamePrice;
  logError(fmt::format("level {} has no price for power {}", currentLevel(), powerId));
  return 0;
}

}  // namespace

REGISTER_COMPONENT(PowerPurchase);

PowerPurchase::PowerPurchase() {
  listen("gpBuyPower", &PowerPurchase::gpBuyPower);
  listen("checkForInappPower", &PowerPurchase::checkForInappPower);
  listen("resetPowerValues", &PowerPurchase::resetPowerValues);
}

Routine PowerPurchase::gpBuyPower(ObjectRef goPower) {
  // Kept past this routine, because checkForInappPower later hands the same button to init_powers.
  goGPPower = goPower;
  go_inApp = shopContainer();
  go_inApp->setActive(true);
  s_menu_scroll::pop_up_Flag = true;
  // Touch stays off through the wait and the shop; resetPowerValues turns it on again if nothing
  // was bought.
  scr_CannonMove::allowTouch = 0;
  freezeBodies();
  co_await seconds(0.8);

  prefs::shopVisit_Type.set("defined");
  if (!s_userCategory::mlist_userCategory.empty()) ++s_userCategory::record().very_interested;
  freezeLevel();
  go_inApp->setActive(true);
  prefs::gemsIAPLocation.set("GamePlay Powers");
  // Back into the running level, finishing this purchase.
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  send(go_inApp, "LoadCoinData", ShopOpening{kGemsPage});
}

void PowerPurchase::checkForInappPower() {
  const Ref<CannonPowers> powers = findFirst<CannonPowers>();
  int charged = 0;
  // At most one power is settled in a call: whichever branch the first waiting one takes, the loop
  // ends.
  for (const Waiting& waiting : waitingOrder()) {
    if (waiting.state != kAwaitingPurchase) continue;
    if (waiting.powerId == power_id::kSticky) {
      waiting.state = 1;
      break;
    }
    const int price = inLevelPrice(waiting.powerId);
    // The balance is tested again, since the trip to the shop may have brought too few gems. The
    // power then returns to sale and nothing is taken.
    if (!canAfford(Currency::Gems, price) || !powers) {
      waiting.state = kForSale;
      break;
    }
    changeBalance(Currency::Gems, -price);
    charged = price;
    const ObjectRef button = goGPPower;
    switch (waiting.powerId) {
      // These two keep one ready charge to be spent later, while the powers below end as kUsed.
      case power_id::kGhost:
      case power_id::kTapToRemove:
        waiting.state = 1;
        scr_CannonMove::allowTouch = 1;
        init_powers(waiting.state, button, price);
        break;
      case power_id::kMagnet:
        init_powers(kUsed, button, price);
        send(powers->object(), "addMegnetCollider");
        waiting.state = kUsed;
        scr_CannonMove::allowTouch = 1;
        break;
      // The state is 1 while init_powers and the send are called, and becomes kUsed only after
      // them.
      case power_id::kTrajectory:
        waiting.state = 1;
        init_powers(kUsed, button, price);
        send(powers->object(), "TrajectoryStuff");
        waiting.state = kUsed;
        scr_CannonMove::allowTouch = 1;
        break;
      case power_id::kSkip:
        init_powers(kUsed, button, price);
        createSkipSaw();
        send(powers->object(), "levelSkipStuff");
        waiting.state = kUsed;
        scr_CannonMove::allowCannonMove = 0;
        break;
      default: break;
    }
    break;
  }
  // Sent on every path: at a price of 40 the message carries 40, and when nothing was charged it
  // carries 0.
  send(mainCamera(), "spendGems", charged);
}

Routine PowerPurchase::resetPowerValues() {
  for (const Waiting& waiting : waitingOrder()) {
    // No break here, so every waiting power goes back on sale, not just the first.
    if (waiting.state == kAwaitingPurchase) waiting.state = kForSale;
  }
  co_await seconds(0.5);
  scr_CannonMove::allowTouch = 1;
}

}  // namespace game
