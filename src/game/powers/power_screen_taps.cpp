// The power screen's buttons: choosing boosts against the balances, and the ways to the shops, the energy
// refill, the help and the lab map.

#include <algorithm>

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/goals_screen.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/powers/power_screen_parts.h"
#include "game/results/run_of_losses.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/not_enough_note.h"
#include "game/shops/player_segment.h"
#include "game/social/social_handler.h"
#include "game/ui/alert.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr Press kAtOnce{.wait = 0};
constexpr Press kSoundAtOnce{.wait = 0, .punch = false};
// For handlers that decide themselves whether to lock. A slot tap must leave the screen usable for
// the next choice, and tapEnergy() returns at once when the energy is full, with no later step to
// give a lock back.
constexpr Press kUnlocked{.wait = 0, .lock = false, .punch = false, .sound = false};
// No lock is needed here, as tapPlay() sets play_clicked and takesInput() refuses taps from then
// on.
constexpr Press kPlayPress{.wait = 0, .lock = false};
constexpr float kSlideAway = -22;
constexpr float kSlideToShortShop = -20;
constexpr float kParkedX = 22;
constexpr int kLastLevelWithoutGhostOffer = 32;

// The cast is unchecked and a row may hold some other unit, so callers compare with both Coins and
// Gems instead of taking one for the opposite of the other.
Currency currencyOf(const Power& row) { return static_cast<Currency>(row.power_unit); }

}  // namespace

void s_levelPower::registerButtons() {
  onButtonsContaining(
      "btn_plus", [this](ObjectRef button) { tapSlot(button); }, kUnlocked);
  onButton(
      "btn_back_power", [this](ObjectRef button) { return OnClose(button); }, kSoundAtOnce);
  onButton(
      "btn_home", [this](ObjectRef button) { return tapHome(button); }, kSoundAtOnce);
  onButton(
      "btn_play", [this] { return tapPlay(); }, kPlayPress);
  onButton("btn_watchVideo", [this] { OnWatchVideoClick(); });
  onButton(
      "btn_energy", [this](ObjectRef button) { return tapEnergy(button); }, kUnlocked);
  onButton(
      "btn_coins", [this] { return tapShop(Currency::Coins); }, kAtOnce);
  onButton(
      "btn_gems", [this] { return tapShop(Currency::Gems); }, kAtOnce);
  onButton(
      "btn_help", [this] { return tapHelp(); }, kAtOnce);
  // The social buttons only say hello; the lock is given back when they have.
  onButton("fb_open", [this](ObjectRef button) -> Routine {
    fadeTo(button, 0, linear(0.55f));
    co_await seconds(0.55f);
    button->setActive(false);
    allow_click = true;
  });
  onButton("fb_close", [this] { allow_click = true; });
  registerSocialButtons();
  // The back key has no button, so OnClose() gets an empty one and skips the punch.
  onBackKey([this] { return OnClose({}); }, kQuietAtOnce);
}

// A boost is chosen only while the balance covers all chosen boosts of its currency; letting one go always
// works. The free power costs nothing either way.
void s_levelPower::tapSlot(ObjectRef addButton) {
  // The tapped button sits in a power button, which sits in its holder, and the holder's name
  // carries the slot: "power_3" gives 3 and so mlist_power[2]. A level may have fewer rows than
  // there are slots, hence the check against the size.
  const std::optional<int> slot = digitsOf(addButton->parent()->parent()->name());
  if (!slot || *slot < 1 || *slot > static_cast<int>(mlist_power.size())) return;
  const Power& row = mlist_power[*slot - 1];
  const Currency currency = currencyOf(row);
  if (currency != Currency::Coins && currency != Currency::Gems) return;

  const bool free = row.power_id == introducePowerId;
  const float total = currency == Currency::Coins ? totalCoins : totalGems;
  // With 500 coins and 300 already chosen, a boost of 200 still fits, as 500 >= 500, while one of
  // 250 leads to the shop. A selected boost passes without the sum, since this tap lets it go.
  const bool affordable =
      free || isSelected(row.power_id) || static_cast<float>(balanceOf(currency)) >= total + row.power_price;
  if (!affordable) {
    start(sendToShopShort(currency));
    return;
  }
  ChangeSpriteId(addButton, *slot - 1);
  if (allowSound) {
    allowSound = false;
    start(soundcheck());
    playSound("power-select");
  }
}

// Flips the choice with no look at the balance; tapSlot() has checked that. The index counts from
// 0, one less than the slot number.
void s_levelPower::ChangeSpriteId(ObjectRef addButton, int index) {
  const Power& row = mlist_power[index];
  const bool selecting = !isSelected(row.power_id);
  setSelected(row.power_id, selecting);
  drawSlot(addButton->parent(), selecting);

  // The free power steers the lesson. Taking it unlocks Play and moves the hint from the overlay's
  // red arrow to the arrow on Play; letting it go locks Play again and brings the red arrow back.
  if (row.power_id == introducePowerId) {
    const ObjectRef overlay = find(kOverlayName);
    lockPlay(!selecting);
    if (overlay) fadeTo(overlay->child("sprite/redArrow"), selecting ? 0 : 1, linear(kArrowFadeTime));
    if (selecting) {
      showArrowOnPlay(true);
    } else {
      stopTweens(main_container->child("arrowOnPlay"));
      main_container->child("arrowOnPlay")->setActive(false);
    }
  }
  if (currentLevel() <= kLastLevelWithoutGhostOffer) videoButtonDisable();
  // Must precede showBalances(), which subtracts these totals.
  sumTotals();
  showBalances();
}

// Adds up afresh from the rows instead of adjusting the old totals, so repeated taps cannot make
// them drift. Gifts are left out: with a 200 coin boost and the free power both selected,
// totalCoins is 200.
void s_levelPower::sumTotals() {
  totalCoins = totalGems = 0;
  for (const Power& row : mlist_power) {
    if (isGift(row.power_id) || !isSelected(row.power_id)) continue;
    if (currencyOf(row) == Currency::Coins) totalCoins += row.power_price;
    if (currencyOf(row) == Currency::Gems) totalGems += row.power_price;
  }
}

// A balance may have fallen while the screen was away (an energy refill paid in gems, say).
void s_levelPower::dropUnaffordable() {
  sumTotals();
  for (const Currency currency : {Currency::Coins, Currency::Gems}) {
    const float total = currency == Currency::Coins ? totalCoins : totalGems;
    // Once a currency falls short, all its paid boosts go, not just enough of them. With 300 coins
    // and boosts of 200 and 150 chosen, the total of 350 drops both, though either alone would
    // fit. The other currency's choices stay.
    if (total <= static_cast<float>(balanceOf(currency))) continue;
    for (const Power& row : mlist_power) {
      if (currencyOf(row) != currency || isGift(row.power_id) || !isSelected(row.power_id)) continue;
      setSelected(row.power_id, false);
      if (const ObjectRef button = powerButton(row.power_id)) drawSlot(button, false);
    }
  }
  // The totals still hold the dropped boosts, and payForBoosts() charges from them right after
  // this call.
  sumTotals();
}

// Shows what would be left after paying, while the real balances stay as they are until charge().
// With 1000 coins and 300 chosen the counter reads 700.
void s_levelPower::showBalances() {
  setAmount(buttons->child("btn_coins/text_coins"),
            balanceOf(Currency::Coins) - static_cast<int64_t>(totalCoins));
  setAmount(buttons->child("btn_gems/text_gems"),
            balanceOf(Currency::Gems) - static_cast<int64_t>(totalGems));
}

Routine s_levelPower::sendToShopShort(Currency currency) {
  // The slot buttons are registered without a lock, so it is taken here before the screen starts
  // to slide away.
  allow_click = false;
  playSound("denied");
  if (popup) {
    destroy(popup);
    popup = {};
    co_await seconds(0.2);
  }
  // "defined" marks a visit that the screen forced for lack of funds; tapShop() stores "natural"
  // for one that the player asked for.
  prefs::shopVisit_Type.set("defined");
  ++s_userCategory::record().very_interested;
  (currency == Currency::Coins ? prefs::coinIAPLocation : prefs::gemsIAPLocation).set("Power Screen");
  ShopDetails_Weapon::last_Screen = ShopRoute::PowerScreen;
  moveTo(object(), {.x = kSlideToShortShop}, {.time = kStacked, .ease = Ease::Linear, .name = "power_slide"});
  send(mainCamera(), currency == Currency::Coins ? "OutOfCoins" : "OutOfGems", kStacked);
}

Routine s_levelPower::tapPlay() {
  // Set before the wait, so that a second tap within the half second cannot start the level twice.
  play_clicked = true;
  co_await seconds(0.5);
  start(startGamePlay(false), "startGamePlay");
  stopTweens(main_container->child("arrowOnPlay"));
  main_container->child("arrowOnPlay")->setActive(false);
}

// Both branches end on the lab map. Over a level, the free power is restamped and the lab read
// from the current level before enterMenus() leaves the level; from the menus neither is needed.
Routine s_levelPower::tapHome(ObjectRef button) {
  co_await removeOverlay(/*shrink=*/true);
  play_clicked = true;
  if (!inLevel()) {
    s_menu_scroll::do_click = kMenusHeldByLevel;
    punchButton(button);
    co_await seconds(0.5);
    lowerBackdrop();
    closePopup(object());
    resetAllValue();
    showLabMap();
    s_menu_scroll::release();
    co_return;
  }
  s_menu_scroll::do_click = kMenusHeldOverResults;
  s_goal::goal_active = false;
  punchButton(button);
  co_await seconds(0.5);
  restampFreePower();
  markLeft();
  s_menu::episod_no = labOf(currentLevel());
  co_await seconds(0.5);
  lowerBackdrop();
  closePopup(object());
  resetAllValue();
  enterMenus();
  showLabMap();
  s_menu_scroll::release();
}

Routine s_levelPower::tapEnergy(ObjectRef button) {
  if (energyIsFull()) co_return;
  allow_click = false;
  punchButton(button);
  playOwnSound(object());
  const ObjectRef refill = instantiate("prefab/WantMoreEnergy");
  co_await seconds(0.5);
  slideOut(kSlideToShortShop, kStacked);
  co_await seconds(kStacked);
  s_energy_pop_up::lastScreen = ShopRoute::PowerScreenEnergy;
  if (refill) openPopup(refill, kStacked);
  co_await seconds(kStacked);
  // Comes after two waits of kStacked, the first as long as the slide itself. Parking while the
  // slide still ran would let the tween pull the screen back to the left.
  park();
  co_await removeOverlay(/*shrink=*/false);
}

Routine s_levelPower::tapShop(Currency currency) {
  prefs::shopVisit_Type.set("natural");
  co_await seconds(0.3);
  co_await removeOverlay(/*shrink=*/false);
  ShopDetails_Weapon::last_Screen = ShopRoute::PowerScreen;
  slideOut(kSlideAway, currency == Currency::Coins ? 0.5f : kStacked);
  co_await seconds(kStacked);
  (currency == Currency::Coins ? prefs::coinIAPLocation : prefs::gemsIAPLocation).set("Power Screen");
  shopContainer()->setActiveWithDescendants(true);
  send(shopContainer(), "LoadCoinData",
       ShopOpening{currency == Currency::Coins ? kCoinsPage : kGemsPage, kStacked});
  co_await seconds(kStacked);
  park();
}

Routine s_levelPower::tapHelp() {
  co_await seconds(0.3);
  co_await removeOverlay(/*shrink=*/false);
  // Skip and the numbers before trajectory count for the help only here; a 2 (just taken into its level)
  // does not.
  bool anyUnlocked = inSeasonalLab();
  // One power in the unlocked state is enough to open the help, and a seasonal lab opens it
  // whatever the states are. Otherwise a note takes its place and the screen does not slide out.
  for (int unlockNumber = 0; unlockNumber <= 5; ++unlockNumber)
    anyUnlocked = anyUnlocked || prefs::power_unlocked[unlockNumber].get() == power_unlock::kUnlocked;
  if (!anyUnlocked) {
    if (const auto note = openAlert<s_notEnoughNote>()) note->unit = "Help";
    co_return;
  }
  slideOut(kSlideAway, kStacked);
  co_await seconds(kStacked);
  openPopup("prefab/powerBoost_Help", kStacked);
}

// Returns without any wait if there is no overlay. With shrink, the 0.3 seconds let the animation
// finish before the object is destroyed; without it, the overlay goes at once and a short pause
// follows. The backdrop is not touched, so callers that need it down call lowerBackdrop()
// themselves.
Routine s_levelPower::removeOverlay(bool shrink) {
  if (!popup) co_return;
  if (shrink) {
    scaleTo(popup, {.x = 0, .y = 0}, {.time = 0.3f, .ease = Ease::InBack});
    co_await seconds(0.3);
  }
  destroy(popup);
  popup = {};
  if (!shrink) co_await seconds(0.2);
}

void s_levelPower::slideOut(float x, float time) {
  moveTo(object(), {.x = x}, {.time = time, .ease = Ease::InBack});
}

// So that whatever opens the screen again brings it in from the right.
void s_levelPower::park() { owner().setXY({kParkedX, owner().position().y}); }

}  // namespace game
