/*
 * Runs one visit to the zombie shop. Enabling it locks the taps and turns a spinner until
 * "offerCheck" arrives, which has buildPackList fill the slots and unlock them. A tapped pack then
 * passes from tapPack through buy to crediting, which closes the shop, adds to ZombiePack and
 * opens the success popup, while a video pays a small bonus into the same count. allow_click is
 * the lock these routes share: each takes it at its start, and gives it back only where the shop
 * stays open.
 */
#include "game/shops/zombie_shop.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/pack_slots.h"
#include "game/shops/purchase_records.h"
#include "game/shops/purchase_success.h"
#include "game/shops/shop_prefs.h"
#include "game/shops/shop_returns.h"
#include "game/shops/zombie_shop_alert.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kTapDelay = 0.3f;
constexpr float kVideoDelay = 0.5f;
constexpr float kCreditDelay = 1;
constexpr int kVideoZombies = 3;
constexpr float kCountStep = 0.01f;
constexpr float kBoxTextY = 0.88f;
constexpr Vec3 kPacksInPlace{0, -0.84f, 0};
constexpr Vec3 kDimmingParked{0, 0, -8.8f};
constexpr float kSpinnerTurn = 720;
constexpr float kSpinnerTime = 10;

// The pack and video handlers check the lock, play the sound, punch the button and wait for
// themselves, so the press does none of it.
constexpr Press kOwnPress{.wait = 0, .lock = false, .punch = false, .sound = false};

// "btnCoinsId_03" holds the buy button of slot 3.
int slotOf(ObjectRef buy) {
  // The last two characters are the number, so "03" gives 3; a shorter name, or an ending that
  // does not parse, gives 0.
  const std::string& name = buy->parent()->name();
  return name.size() < 2 ? 0 : parseInt(std::string_view(name).substr(name.size() - 2)).value_or(0);
}

void putAwayDimming() {
  const ObjectRef dimming = sceneObject("otherScreen/FB_Black");
  dimming->setLocalPosition(kDimmingParked);
  dimming->setActive(false);
  if (const ObjectRef loading = find("FB_Loading(Clone)")) destroy(loading);
}

}  // namespace

s_zombieShop::s_zombieShop() {
  tapPhase = TouchPhase::Ended;
  // Nothing is listed before this event: enabling the shop leaves the spinner turning and the taps
  // locked.
  listen("offerCheck", [this] {
    loadShopScreen();
    prefs::offerActivated.set("");
  });
  onButtonsContaining("btn_buy_", &s_zombieShop::tapPack, kOwnPress);
  onButtonsContaining("btn-video", &s_zombieShop::tapVideo, kOwnPress);
  onButton(
      "btn_close",
      [this] {
        markLeavingUnserved();
        start(close(), "close");
      },
      Press{.wait = kTapDelay});
  onBackKey([this] {
    markLeavingUnserved();
    start(close(), "close");
  });
}

void s_zombieShop::onEnable() {
  allow_click = false;
  isVieoEndCalled = false;
  shopContainer()->setActive(false);
  // The two parts of the spinner turn against each other, 720 degrees in 10 seconds, or 72 a
  // second.
  rotateTo(child("FB_Load/FB_Load_1"), {.z = kSpinnerTurn},
           {.time = kSpinnerTime, .ease = Ease::Linear, .loop = Loop::Repeat, .local = true});
  rotateTo(child("FB_Load/FB_Load_2"), {.z = -kSpinnerTurn},
           {.time = kSpinnerTime, .ease = Ease::Linear, .loop = Loop::Repeat, .local = true});
  child("mainContainer/videoContainer")->setActive(offersVideo() && VideoOffer::available());
}

void s_zombieShop::loadShopScreen(int /*inAppValue*/, const std::string& /*offer*/) {
  prefs::shopVisitedCount.add(1);
  start(buildPackList(), "buildPackList");
}

// The terms are applied before a slot is filled, so the slot shows the same altered pack that is
// kept for buy and crediting to look up.
Routine s_zombieShop::buildPackList() {
  std::vector<CataloguePack> packs = readCatalogueGroup(PackGroup::Zombies);
  co_await nextTick();
  ShopDetails_Weapon::XMlDownloaded = false;
  recordShopVisit(ShopScreen::Zombies);
  for (CataloguePack& pack : packs) {
    applyTerms(pack);
    fillPackSlot(object(), pack, {.button = "btnCoinsId_", .boxTextY = kBoxTextY, .amountUnit = "Zombies"});
  }
  mListInAppZombiesDetail = std::move(packs);
  // A count below 0 is put back to 0 before it is shown or added to.
  if (prefs::ZombiePack.get() < 0) prefs::ZombiePack.set(0);
  setText(child("mainContainer/text_bg/total_text"), fmt::format("Total : {}", prefs::ZombiePack.get()));
  // Taps open only now, when mListInAppZombiesDetail holds the packs that buy searches.
  allow_click = true;
  child("mainContainer")->setLocalPosition(kPacksInPlace);
  child("FB_Load")->setActive(false);
}

Routine s_zombieShop::tapPack(ObjectRef buy) {
  if (!allow_click) co_return;
  allow_click = false;
  playOwnSound(object());
  const int slot = slotOf(buy);
  punchButton(buy);
  if (const ObjectRef price = buy->parent()->findChild(slotPart("coin_id_", slot))) punchButton(price);
  co_await seconds(kTapDelay);
  // The number credited is read from the slot's own label, so it matches what the player sees;
  // without a label it is 0.
  const ObjectRef amount = buy->parent()->findChild(slotPart("details_", slot));
  co_await this->buy(slot, amount ? amountShownIn(amount) : 0);
}

Routine s_zombieShop::buy(int slot, int zombies) {
  if (!s_mainCamera::isInternetAvailable()) {
    closePopup(object(), kStacked);
    // It returns by the shop's own last_Screen.
    if (const auto alert = createAlert<s_closeZombieShop>()) openPopup(alert->object(), kOpenOrdinary);
    co_return;
  }
  const InAppDetail* detail = packInSlot(mListInAppZombiesDetail, slot);
  // The shop stays open when the slot has no pack, so the lock has to be given back or no button
  // would answer again.
  if (!detail) {
    allow_click = true;
    co_return;
  }
  InAppProductId = detail->_inAppId;
  // The amount waits here until crediting reads it, and is set to 0 once it has been announced.
  prefs::ClickedInappValue.set(zombies);
  prefs::clicked_inappItem.set(InAppProductId);
  prefs::zombiesItemClickedCount.add(1);
  // The lock stays taken: the crediting closes the shop.
  co_await crediting(InAppProductId);
}

// The id is taken by value because the routine sleeps before using it, and a reference might not
// outlive the wait.
Routine s_zombieShop::crediting(std::string productId) {
  co_await seconds(kCreditDelay);
  closePopup(object(), kStacked);
  scr_CannonMove::ZPUSED = scr_CannonMove::kPackNotInUse;
  prefs::zombiesItemPurchasedCount.add(1);
  const auto match = std::ranges::find(mListInAppZombiesDetail, productId,
                                       [](const CataloguePack& pack) { return pack.detail._inAppId; });
  // A product that is not in the list is still recorded, at price 0.
  const double price = match == mListInAppZombiesDetail.end() ? 0 : recordedPrice(match->detail._price);
  recordPurchase(productId, "Zombie_Pack", price, zombieTier(packNumber(productId)));
  const int zombies = prefs::ClickedInappValue.get();
  prefs::ZombiePack.add(zombies);
  // Waits as long as the time given to closePopup, so that the success popup follows the shop
  // instead of covering it.
  co_await seconds(kStacked);
  if (const auto popup = createAlert<s_congratulations>()) popup->announce("Zombies", zombies);
  prefs::ClickedInappValue.set(0);
}

Routine s_zombieShop::tapVideo(ObjectRef button) {
  if (!allow_click) co_return;
  playOwnSound(object());
  allow_click = false;
  punchButton(button);
  co_await seconds(kVideoDelay);
  // Both answers give the lock back: payVideoBonus does so first thing, and the second callback
  // does nothing else.
  video_.show([this] { payVideoBonus(); }, [this] { allow_click = true; });
}

void s_zombieShop::payVideoBonus() {
  allow_click = true;
  // A second call in the same visit pays nothing; onEnable clears the flag.
  if (isVieoEndCalled) return;
  isVieoEndCalled = true;
  child("mainContainer/videoContainer")->setActive(false);
  const int before = prefs::ZombiePack.get();
  // The label counts up from the old total while the preference takes the new one at once, so
  // closing the shop during the count loses no zombies.
  start(countUp(before, before + kVideoZombies), "countUp");
  prefs::ZombiePack.set(before + kVideoZombies);
  scr_CannonMove::ZPUSED = before + kVideoZombies;
  if (find("btnzombiePack")) showPackInUse(scr_CannonMove::ZPUSED);
}

Routine s_zombieShop::countUp(int from, int to) {
  const ObjectRef label = owner().findChild("mainContainer/text_bg/total_text");
  if (!label) co_return;
  const auto counting = label->audio();
  if (counting) counting->play();
  // From 12 to 15 it shows 13, 14 and 15, a hundredth of a second apart, with the sound running
  // until the last.
  for (int shown = from + 1; shown <= to; ++shown) {
    setText(label, fmt::format("Total : {}", withSeparators(shown)));
    co_await seconds(kCountStep);
  }
  if (counting) counting->stop();
}

Routine s_zombieShop::close() {
  allow_click = false;
  if (!inLevel()) {
    closePopup(object(), kCloseOrdinary);
    s_menu_scroll::do_click = 0;
    co_return;
  }
  putAwayDimming();
  co_await returnInLevel(object());
}

REGISTER_COMPONENT(s_zombieShop);

}  // namespace game
