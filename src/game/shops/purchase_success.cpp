// The trade that a purchase completes: one row for each value of ShopDetails_Weapon::last_Screen, the first
// that matches in the order given; every row empties it.

#include "game/shops/purchase_success.h"

#include <algorithm>

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/spin_purchase.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/shop_prefs.h"
#include "game/shops/shop_returns.h"
#include "game/ui/labels.h"

namespace game {
namespace {

// Counts from the accepted answer, with taps already off, to the moment the trade runs.
constexpr float kAnswerDelay = 0.5f;
constexpr int kLabUnlockGems = 20;
// The popup stands half a unit in front of the sheet, -8.5 against -8, so the sheet dims what lies
// behind and leaves the popup clear.
constexpr float kDimmedBehind = -8;
constexpr float kInFrontOfDimming = -8.5f;

// The energy refill that sent the player to the shop, in the currency it named; none if it is still short.
void payPendingRefill() {
  // Only a name that is neither empty nor "gems" selects coins. "coins" charges energyCoins, 450
  // unless another price is stored, and "gems" charges energyGems.
  const bool inCoins =
      !ShopDetails_Weapon::last_Screen_energy.empty() && ShopDetails_Weapon::last_Screen_energy != "gems";
  const Currency currency = inCoins ? Currency::Coins : Currency::Gems;
  const int price = inCoins ? prefs::energyCoins.get() : prefs::energyGems.get();
  if (canAfford(currency, price)) {
    changeBalance(currency, -price);
    fillEnergy();
  }
  // Cleared whether or not the refill was paid, so one request can't be charged again by a later
  // purchase.
  ShopDetails_Weapon::last_Screen_energy.clear();
}

// The sheet is switched off only when its fade has ended. The callback keeps its own copy of the
// reference because this function has returned by then.
void hideGetMoreDimming() {
  const ObjectRef dimming = sceneObject("otherScreen/FB_Black");
  fadeTo(dimming, 0, {.time = kStacked, .onComplete = [dimming] { dimming->setActive(false); }});
}

Routine toPowerScreen(ObjectRef popup) { co_await returnToPowerScreen(popup); }

// Pays first: returnToPowerScreen redraws the screen with showData, which has to find the energy
// and the balance as the refill leaves them.
Routine refillForPowerScreen(ObjectRef popup) {
  payPendingRefill();
  co_await returnToPowerScreen(popup);
}

// The refill falls between the two popups, so the goal screen opens on balances that already
// include it.
Routine refillForGoals(ObjectRef popup) {
  closePopup(popup, kStacked);
  co_await seconds(kStacked);
  payPendingRefill();
  openPopup("prefab/goalScreen", kStacked);
}

Routine toWinPanel(ObjectRef popup) { co_await returnToWinPanel(popup); }
Routine toLossPanel(ObjectRef popup) { co_await returnToLossPanel(popup); }

// Spins are charged only when they can be paid; the wheel comes back either way.
Routine buySpins(ObjectRef popup) {
  closePopup(popup, kStacked);
  co_await seconds(kStacked);
  sceneObject("otherScreen/FB_Black")->setActive(false);
  // The confirmation returns to the wheel; still short, the wheel comes back with nothing charged.
  if (!chargeForSpins()) {
    openPopup("prefab/DailySpin_Root", kStacked);
  } else if (const ObjectRef confirmation = instantiate("prefab/dailySpinReward")) {
    confirmation->add<s_spinPurchased>();
  }
}

Routine toGetMoreZombies(ObjectRef popup) {
  closePopup(popup, kStacked);
  hideGetMoreDimming();
  sendOptional(find("level_failed(Clone)"), "setBool");
  co_return;
}

// The price is checked again here, since the pack just bought may still not cover it. With 19 gems
// nothing is charged and the map takes taps again; with 20 the balance drops to 0 and the camera
// is told to unlock the lab.
Routine unlockLabForGems(ObjectRef popup) {
  if (!canAfford(Currency::Gems, kLabUnlockGems)) {
    closePopup(popup, kCloseOrdinary);
    co_await seconds(kStacked);
    // These give the lab map its taps and scrolling back; without them the player would return to
    // a map that doesn't answer.
    s_menu::episod_rays = true;
    s_menu_scroll::release();
    sceneObject("otherScreen/balck_back")->setActive(false);
    co_return;
  }
  changeBalance(Currency::Gems, -kLabUnlockGems);
  closePopup(popup, kStacked);
  co_await seconds(0.2);
  send(mainCamera(), "unlockNewEpisod");
}

// The pass has paid for the lab already, so this is the gem unlock without its check and its
// charge.
Routine unlockLabByPass(ObjectRef popup) {
  closePopup(popup, kStacked);
  co_await seconds(0.2);
  send(mainCamera(), "unlockNewEpisod");
}

Routine unlockSeasonalLab(ObjectRef popup) {
  closePopup(popup, kCloseOrdinary);
  const int price = prefs::halloweenprice.get();
  if (!canAfford(Currency::Coins, price)) {
    s_menu_scroll::release();
    co_return;
  }
  // Charge and stored status both come before the message, so whatever answers unlockHalloween
  // already finds the lab open and paid for.
  changeBalance(Currency::Coins, -price);
  prefs::episod_status[kSeasonalLab].set(1);
  send(mainCamera(), "unlockHalloween");
}

// A pack bought for the level under way is in use at once.
Routine packForLevel(ObjectRef popup) {
  showPackInUse(prefs::ZombiePack.get());
  co_await returnToLevel(popup);
}

Routine backToLevel(ObjectRef popup) {
  refreshCounters();
  // Read before the wait, so the power check below depends on the level as it stood when the
  // player answered, not on what returnToLevel opens meanwhile.
  const bool resumes = scr_MC_Play::targetsRemain();
  co_await returnToLevel(popup);
  if (resumes) sendOptional(mainCamera(), "checkForInappPower");
}

// The refill is paid before refreshCounters, so the counters show the new balances before the
// power screen comes in.
Routine refillForNextLevel(ObjectRef popup) {
  payPendingRefill();
  closePopup(popup, kStacked);
  co_await seconds(kStacked);
  refreshCounters();
  openPowerScreen(kStacked);
}

Routine refillOverMenus(ObjectRef popup) {
  payPendingRefill();
  s_menu_scroll::release();
  closePopup(popup, kCloseOrdinary);
  co_return;
}

Routine refillForChosenLevel(ObjectRef popup) {
  closePopup(popup, kStacked);
  co_await seconds(kStacked);
  openPowerScreen(kStacked);
  payPendingRefill();
}

Routine backToMenus(ObjectRef popup) {
  s_menu_scroll::release();
  closePopup(popup, kCloseOrdinary);
  co_return;
}

// Any matches in both modes; Level and Menus match only when inLevel() agrees.
enum class Mode { Any, Level, Menus };

struct Completion {
  ShopRoute target;
  Mode mode;
  Routine (*finish)(ObjectRef popup);
};

// None has two rows, one for each mode, and they also serve the targets that have no row, such as
// GoalClick. Keep both: completionFor relies on finding one of them.
constexpr Completion kCompletions[] = {
    {ShopRoute::PowerScreen, Mode::Any, toPowerScreen},
    {ShopRoute::PowerScreenEnergy, Mode::Any, refillForPowerScreen},
    {ShopRoute::GoalScreen, Mode::Any, refillForGoals},
    {ShopRoute::ZombieCompleted, Mode::Any, toWinPanel},
    {ShopRoute::ZombieFailed, Mode::Any, toLossPanel},
    {ShopRoute::DailySpin, Mode::Any, buySpins},
    {ShopRoute::GetMoreZombies, Mode::Any, toGetMoreZombies},
    {ShopRoute::LabUnlockInApp, Mode::Any, unlockLabForGems},
    {ShopRoute::LabPassInApp, Mode::Any, unlockLabByPass},
    {ShopRoute::SeasonalUnlock, Mode::Any, unlockSeasonalLab},
    {ShopRoute::SeasonalLevelComplete, Mode::Any, unlockSeasonalLab},
    {ShopRoute::ActiveGameplay, Mode::Any, packForLevel},
    {ShopRoute::None, Mode::Level, backToLevel},
    {ShopRoute::LevelCompleted, Mode::Level, refillForNextLevel},
    {ShopRoute::LevelFailed, Mode::Level, refillForNextLevel},
    {ShopRoute::MainScreen, Mode::Menus, refillOverMenus},
    {ShopRoute::LevelScreen, Mode::Menus, refillForChosenLevel},
    {ShopRoute::None, Mode::Menus, backToMenus},
};

// A target with no row in this mode finishes as an empty one would.
const Completion& completionFor(ShopRoute target) {
  // LevelScreen shows the fallback: its row is for Menus, so in a level the first search fails and
  // the second ends at None for Level, which is backToLevel.
  const Mode mode = inLevel() ? Mode::Level : Mode::Menus;
  const auto fits = [&](const Completion& row, ShopRoute wanted) {
    return row.target == wanted && (row.mode == Mode::Any || row.mode == mode);
  };
  const auto row =
      std::ranges::find_if(kCompletions, [&](const Completion& each) { return fits(each, target); });
  if (row != std::end(kCompletions)) return *row;
  // Dereferenced without a check, which holds only while None has a row that fits each mode.
  return *std::ranges::find_if(kCompletions,
                               [&](const Completion& each) { return fits(each, ShopRoute::None); });
}

}  // namespace

s_congratulations::s_congratulations() {
  tapPhase = TouchPhase::Began;
  rayLength = 10;
  // The press adds no wait of its own, because complete() waits before it acts.
  onButton("btn_ok", &s_congratulations::complete, Press{.wait = 0});
  onBackKey(&s_congratulations::complete, kQuietAtOnce);
}

void s_congratulations::onStart() { start(opening()); }

// Closes the shop that sold the pack, waits for it to go, then fills in the text and the depth,
// and opens the popup last so that it appears finished.
Routine s_congratulations::opening() {
  s_energy_pop_up::lastScreen = ShopRoute::None;
  // The container can be active with nothing in it, so the count is checked before its first child
  // is taken.
  if (shopContainer()->active() && shopContainer()->childCount() > 0) {
    closePopup(shopContainer()->childAt(0), kStacked);
  }
  co_await seconds(0.5);
  // A lab pass puts the number last, as in "Lab 3."; a pack puts it first, as in "5 Zombies."
  const std::string message =
      unit == "Lab"
          ? fmt::format("You Have successfully Purchased \n Lab {}.", unit_value)
          : fmt::format("You Have successfully Purchased\n{} {}.", withSeparators(unit_value), unit);
  show("Congratulations!", message);
  child("btn_ok")->sprite()->show("buy-btn");
  // The target is only read here; complete() still needs it and is the one to empty it.
  if (ShopDetails_Weapon::last_Screen == ShopRoute::GetMoreZombies) {
    const ObjectRef dimming = sceneObject("otherScreen/FB_Black");
    dimming->setLocalPosition({0, 0, kDimmedBehind});
    showSheet(dimming);
    owner().setLocalZ(kInFrontOfDimming);
  }
  openPopup(object(), kStacked);
}

// accepted_ is set before the first wait, so a rearm() during the delay can't switch taps on again
// and finish the trade twice.
Routine s_congratulations::complete() {
  accepted_ = true;
  allow_click = false;
  co_await seconds(kAnswerDelay);
  // Emptied before the row runs, so a target set by a screen that the row opens is not wiped
  // afterwards.
  const ShopRoute target = std::exchange(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  // A lab pass overrides the stored target: whatever last_Screen held, the lab unlock runs.
  const Completion& row = completionFor(unit == "Lab" ? ShopRoute::LabPassInApp : target);
  co_await row.finish(object());
}

REGISTER_COMPONENT(s_congratulations);

}  // namespace game
