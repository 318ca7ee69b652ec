// The zombie-pack button of the HUD: locked until the free refill, then switched on by a tap, and a way into
// the zombie shop once its stock is spent.

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/not_enough_note.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

constexpr std::string_view kLocked = "zombie-pack-locked";
constexpr std::string_view kAvailable = "zombie-pack-button-disable";
constexpr std::string_view kSwitchedOn = "zombie-pack-button-active";
constexpr std::string_view kTapClip = "MainButton";
constexpr float kButtonDepth = -1;

}  // namespace

void scr_CannonMove::setUpZombiePack() {
  const ObjectRef button = txtZPZombieCount->parent();
  if (prefs::ZPReload.get() != 0) {
    setNumber(txtZPZombieCount, std::max(prefs::ZombiePack.get(), 0));
    button->sprite()->show(kAvailable);
  } else {
    setText(txtZPZombieCount, "");
    button->sprite()->show(kLocked);
  }
  button->setLocalZ(kButtonDepth);
}

Routine scr_CannonMove::zombiePackButtonClickStuff(ObjectRef button) {
  const bool locked = prefs::ZPReload.get() == 0;
  const int stock = prefs::ZombiePack.get();
  if (!locked && stock >= 1 && button->sprite()->imageName() == kSwitchedOn) co_return;
  punchButton(button);
  owner().audio()->playOnce(kTapClip);

  if (locked) {
    allowTouch = 0;
    allowCannonMove = 0;
    co_await seconds(0.5);
    // The note hands play back through the shop's router, which acts only on an empty return.
    ShopDetails_Weapon::last_Screen = ShopRoute::None;
    if (const auto note = createAlert<s_notEnoughNote>()) {
      note->unit = "zombiePack";
      note->location = "lockedPower";
    }
  } else if (stock >= 1) {
    switchPackOn(button, stock);
  } else {
    co_await openZombieShop();
  }
}

void scr_CannonMove::switchPackOn(ObjectRef button, int stock) {
  ZPUSED = stock;
  button->sprite()->show(kSwitchedOn);
  setNumber(txtZPZombieCount, ZPUSED);
}

Routine scr_CannonMove::openZombieShop() {
  const int couldFire = std::exchange(allowTouch, 0);
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  freezeBodies();
  co_await seconds(0.5);
  prefs::ZombiePack.set(0);
  const ObjectRef shop = instantiate("prefab/zombie_shop");
  if (!shop) {
    // Play goes on rather than stay frozen under nothing.
    thawBodies();
    allowTouch = couldFire;
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
    co_return;
  }
  send(shop, "offerCheck");
  openPopup(shop);
  ShopDetails_Weapon::last_Screen = ShopRoute::ActiveGameplay;
}

}  // namespace game
