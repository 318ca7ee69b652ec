/*
 * Runs the popups that help a player who is short of zombies in a level. One leads to the zombie
 * shop, or to an alert when there is no connection, and leaves a return target so the shop can
 * find its way back. The other two form a chain: the reload popup opens the filled popup, whose OK
 * grants the free packs and starts the lesson on using them. That pair shares a base that closes
 * the popup if the level ends underneath it.
 */
#include "game/shops/zombie_pack_popups.h"

#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/powers/tutorial_overlay.h"
#include "game/services/rescue_offer.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/shell/screen_fitting.h"
#include "game/shell/time_stamps.h"
#include "game/shops/coin_shop.h"
#include "game/shops/shop_prefs.h"
#include "game/shops/shop_returns.h"
#include "game/shops/zombie_shop_alert.h"
#include "game/ui/alert.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kDimmingDepth = -7.5f;
constexpr float kNearer = -4;  // the shop and its alert stand in front of this popup's dimming
constexpr int kFreePacks = 5;
constexpr float kFittingDelay = 0.2f;

// When a free power is pending after losses, its clock starts again at each exit.
void stampRetry() {
  if (prefs::gotFreePower.get() == 1) prefs::FreeRetryTime.set(dateStamp());
}

// Depth falls towards the viewer: a popup at -5 moves to -9, in front of the sheet at -7.5.
void moveNearer(ObjectRef popup) { popup->setLocalZ(popup->localPosition().z + kNearer); }

}  // namespace

s_getmoreZombies::s_getmoreZombies() {
  tapPhase = TouchPhase::Began;
  rayLength = 10;
  onButton("btn_close", [this] {
    stampRetry();
    leave();
  });
  onButton("btn_getZombies", [this] {
    stampRetry();
    start(getZombies());
  });
  onBackKey(
      [this] {
        stampRetry();
        leave();
      },
      kQuietAtOnce);
}

void s_getmoreZombies::onEnable() {
  prefs::GetMoreZombiesShowed.add(1);
  // Kept so that leave() can fade the same sheet.
  blackImage = sceneObject("otherScreen/FB_Black");
  blackImage->setLocalPosition({0, 0, kDimmingDepth});
  showSheet(blackImage, 1, kStacked);
}

Routine s_getmoreZombies::getZombies() {
  closePopup(object(), kStacked);
  // The dimming stays for the shop or the alert.
  if (s_mainCamera::isInternetAvailable()) {
    if (const ObjectRef shop = instantiate("prefab/zombie_shop")) {
      send(shop, "offerCheck");
      moveNearer(shop);
      openPopup(shop, kStacked);
    }
  } else if (const auto alert = createAlert<s_closeZombieShop>()) {
    moveNearer(alert->object());
    openPopup(alert->object(), kStacked);
  }
  // Set after the shop or alert has been opened, so nothing done while opening it can replace the
  // target.
  ShopDetails_Weapon::last_Screen = ShopRoute::GetMoreZombies;
  co_return;
}

void s_getmoreZombies::leave() {
  closePopup(object(), kStacked);
  sendOptional(find("level_failed(Clone)"), "setBool");
  // The fade outlasts this call and perhaps the popup, so the callback holds the sheet itself
  // instead of reaching it through this.
  const ObjectRef sheet = blackImage;
  fadeTo(sheet, 0, {.time = kStacked, .onComplete = [sheet] { sheet->setActive(false); }});
}

void FreeRefillPopup::onEnable() { cannon_ = levelCannon(); }

void FreeRefillPopup::onUpdate() {
  // allow_click is cleared first so the closing starts only once, and the early return keeps a tap
  // in the same frame from being handled.
  if (allow_click && levelHasGone()) {
    allow_click = false;
    closePopup(object(), kStacked);
    unmuteLevel();
    return;
  }
  Popup::onUpdate();
}

bool FreeRefillPopup::levelHasGone() const {
  return !cannon_ || !inLevel() || !scr_MC_Play::targetsRemain() ||
         scr_MC_Play::level_complete_called != scr_MC_Play::kNotWon;
}

s_zombieReloaded::s_zombieReloaded() {
  rayLength = 10;
  // The press gives no punch or sound because reload() does both itself.
  onButton("btn_reload", &s_zombieReloaded::reload, Press{.wait = 0, .punch = false, .sound = false});
  onBackKey(&s_zombieReloaded::close, kQuietAtOnce);
}

// A result panel that came first has the last word.
void s_zombieReloaded::onEnable() {
  FreeRefillPopup::onEnable();
  // The half second lets a result panel appear first; if one has, this popup is removed at once
  // with no closing slide.
  after(0.5, [this] {
    const ObjectRef winPanel = sceneObject("menu")->findChild("level_completed");
    if ((winPanel && winPanel->active()) || find("level_failed(Clone)")) destroy(object());
  });
}

Routine s_zombieReloaded::reload() {
  if (const auto source = owner().audio()) {
    source->stop();
    source->playOnce("MainButton");
  }
  punchButton(child("btn_reload"));
  co_await seconds(0.5);
  co_await close();
}

// The back key ends here too, so dismissing the popup still leads to the refill.
Routine s_zombieReloaded::close() {
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  openPopup("prefab/zombieFilled", kStacked);
}

s_zombieFilled::s_zombieFilled() {
  rayLength = 10;
  onButton("btn_ok", &s_zombieFilled::confirm, Press{.wait = 0});
  onBackKey(&s_zombieFilled::confirm, kQuietAtOnce);
}

Routine s_zombieFilled::confirm() {
  co_await seconds(0.5);
  closePopup(object(), kStacked);
  unmuteLevel();
  resumeMusic();
  // Sets the count instead of adding to it: 2 packs left become 5, not 7. ZPUSED gets the same
  // number so that the level under way agrees with the stored one.
  prefs::ZombiePack.set(kFreePacks);
  scr_CannonMove::ZPUSED = kFreePacks;
  if (const ObjectRef count = find("txtZPZombies")) setNumber(count, kFreePacks);
  // The lesson's tap on the pack button switches it on.
  const ObjectRef lesson = startZombiePackLesson();
  // The lesson gets a moment to set itself up before it is fitted to the screen; there may be no
  // lesson to fit.
  co_await seconds(kFittingDelay);
  if (lesson) lesson->add<PixelSetter>();
}

REGISTER_COMPONENT(s_getmoreZombies);
REGISTER_COMPONENT(s_zombieReloaded);
REGISTER_COMPONENT(s_zombieFilled);

}  // namespace game
