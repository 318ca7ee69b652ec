/*
 * Shows an alert with one of two texts and waits for OK or the back key, which both run
 * touch_handler. In a level, opening freezes the bodies and touch_handler leaves the way back to
 * returnInLevel; in the menus the alert closes and the map scroll is released.
 */
#include "game/shops/zombie_shop_alert.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/shop_returns.h"
#include "game/ui/store_links.h"

namespace game {
namespace {

constexpr float kShowDelay = 0.3f;

// A ZPReload above 0 picks the connection note whatever the route; otherwise three routes do, and
// the rest get the locked-pack text.
bool isConnectionError() {
  const ShopRoute target = ShopDetails_Weapon::last_Screen;
  return target == ShopRoute::AllLevelsCompleted || prefs::ZPReload.get() > 0 ||
         target == ShopRoute::SocialZombieCompleted || target == ShopRoute::SocialZombieFailed;
}

}  // namespace

s_closeZombieShop::s_closeZombieShop() {
  // A finger that lands on OK is enough.
  tapPhase = TouchPhase::Began;
  onButton("btn_ok", &s_closeZombieShop::touch_handler, Press{.wait = 0});
  onBackKey(&s_closeZombieShop::touch_handler, kQuietAtOnce);
}

void s_closeZombieShop::onStart() { start(opening()); }

Routine s_closeZombieShop::opening() {
  stopTweens(object());
  // Bodies that a shop froze already keep their flight.
  if (inLevel()) freezeBodies();
  // The popup that is first in the shop container makes way before this one slides in.
  if (shopContainer()->active() && shopContainer()->childCount() > 0) {
    closePopup(shopContainer()->childAt(0), kStacked);
  }
  co_await seconds(kShowDelay);
  if (isConnectionError()) {
    const auto [title, message] = connectionNoteText();
    show(title, message);
  } else {
    show("Oops!", "Please Beat Additional Levels\nTo Unlock Zombie Pack.");
  }
  child("btn_ok")->sprite()->show("buy-btn");
  moveTo(object(), {.x = 0}, linear(kShowDelay));
}

Routine s_closeZombieShop::touch_handler() {
  allow_click = false;
  // The button is pressed with no wait of its own, so the pause before closing is made here.
  co_await seconds(kShowDelay);
  if (!inLevel()) {
    closePopup(object(), kCloseOrdinary);
    s_menu_scroll::release();
    co_return;
  }
  co_await returnInLevel(object());
}

REGISTER_COMPONENT(s_closeZombieShop);

}  // namespace game
