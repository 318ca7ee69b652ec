// What the buttons of the lab map and the level grid do. The click lock is taken before a tap gets here; it
// is released here, or by the popup or screen that opens.

#include <algorithm>

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/free_refill.h"
#include "game/menus/connection_error.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/locked_note.h"
#include "game/menus/screens.h"
#include "game/menus/seasonal_prompt.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/zombie_shop_alert.h"
#include "game/social/social_handler.h"
#include "game/ui/store_links.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr int kLockedSlotSprite = 2;

void press(ObjectRef button, std::string_view sound = "MainButton") {
  punchButton(button);
  playSound(sound);
}

void showConnectionError() { openConnectionNoteOverMenu(); }

// The page is a template argument because the button table holds plain function pointers that take
// nothing but the button.
template <int page>
Routine tapCounter(ObjectRef button) {
  prefs::shopVisit_Type.set("natural");
  press(button);
  co_await seconds(0.6);
  s_menu_scroll::pop_up_Flag = true;
  shopContainer()->setActive(true);
  co_await seconds(0.5);
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  // Where the shop was opened from, which it records with a purchase.
  (page == kCoinsPage ? prefs::coinIAPLocation : prefs::gemsIAPLocation).set("Main Menu");
  send(shopContainer(), "LoadCoinData", ShopOpening{page});
}

// Answers by the energy left: when full, it only releases the click lock; at zero, it tries the
// free refill and falls back on the energy popup; in between, it offers more energy.
Routine tapEnergy(ObjectRef button) {
  if (energyIsFull()) {
    s_menu_scroll::do_click = 0;
    co_return;
  }
  s_menu_scroll::pop_up_Flag = true;
  press(button);
  s_energy_pop_up::lastScreen = ShopRoute::MainScreen;
  if (s_mainCamera::energy == 0) {
    if (!offerFreeRefill(ShopRoute::MainScreen)) openPopup("prefab/energy_pop_up");
    co_return;
  }
  // Created before the wait and opened after it, so the popup is ready once the button's punch has
  // played.
  const ObjectRef offer = instantiate("prefab/WantMoreEnergy");
  co_await seconds(0.5);
  if (offer) openPopup(offer);
}

Routine tapZombieShop(ObjectRef button) {
  // Below 1, an alert takes the place of the shop.
  if (prefs::ZPReload.get() < 1) {
    punchButton(button);
    ShopDetails_Weapon::last_Screen = ShopRoute::None;
    openAlert<s_closeZombieShop>();
    co_return;
  }
  press(button);
  co_await seconds(0.3);
  if (const ObjectRef shop = instantiate("prefab/zombie_shop")) {
    // Sent before the shop is presented, so that the check is asked for ahead of the slide.
    send(shop, "offerCheck");
    openPopup(shop);
  }
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
}

Routine tapSettings(ObjectRef button) {
  press(button);
  co_await seconds(0.5);
  if (const ObjectRef settings = instantiate("prefab/SettingScreen")) {
    settings->setActiveWithDescendants(true);
    openPopup(settings);
  }
}

Routine tapRate(ObjectRef button) {
  press(button);
  co_await seconds(0.5);
  // On this way out neither increase_count nor DoneReview is touched, so the review does not count
  // as done.
  if (!s_mainCamera::isInternetAvailable() || storeMissing(SocialHandler::RateUrl)) {
    co_return showConnectionError();
  }
  s_mainCamera::increase_count = 0;
  menuHub()->OpenApplicationReviewPageNew();
  prefs::DoneReview.set(1);
  co_await seconds(1);
  s_menu_scroll::do_click = 0;
}

Routine tapPromotions(ObjectRef button) {
  press(button);
  co_await seconds(0.5);
  s_menu_scroll::do_click = 1;
  openPopup("prefab/SpotAds_Multiple");
}

Routine tapMoreGames(ObjectRef button) {
  press(button);
  co_await seconds(0.5);
  s_energy_pop_up::lastScreen = ShopRoute::MainScreen;
  openPopup("prefab/MoreAppsVerification");
}

Routine tapBanner(ObjectRef button) {
  press(button);
  co_await seconds(0.5);
  platform::device().links().open(platform::device().settings().bannerUrl);
  s_menu_scroll::do_click = 0;
}

Routine tapBack(ObjectRef button) {
  // While a level power is active, the tap only releases the click lock and the grid stays.
  if (s_levelPower::levelPower_Active) {
    s_menu_scroll::do_click = 0;
    co_return;
  }
  press(button);
  co_await seconds(0.6);
  leaveLevelGrid();
}

Routine tapGoals(ObjectRef button) {
  press(button);
  s_menu_scroll::pop_up_Flag = true;
  co_await seconds(0.5);
  openPopup("prefab/goalScreen");
}

// Opened over the bare map, so it brings the backdrop that the shops' way back finds already up.
Routine tapSpin(ObjectRef button) {
  press(button);
  s_menu_scroll::pop_up_Flag = true;
  co_await seconds(0.5);
  openPopup("prefab/DailySpin_Root");
  sceneObject("otherScreen/FB_Black")->setActive(false);
}

// Chooses what a locked lab shows. With last_level_reached at 40, nextLab is 40 / 20 + 1 = 3, so
// lab 3 offers the pass and lab 5 only the locked note. At 39 it is 2, which lies below
// kFirstLabWithPass, so lab 2 gets the note as well. The seasonal lab is 0 and nextLab is at least
// 1 for any count from 0 up, so it falls through to its own prompt.
void explainLockedLab(int lab) {
  const int nextLab = prefs::last_level_reached.get() / kLevelsPerLab + 1;
  if (lab == nextLab && lab >= kFirstLabWithPass) {
    openPopup("prefab/labPass_pop_up_New");
  } else if (lab != kSeasonalLab) {
    openAlert<s_episod_locked>();
  } else if (const auto prompt = openAlert<LabUnlock>(kOpenOrdinary, "prefab/authorizePopUp")) {
    prompt->halloweenPopUp = "clicked";
  }
}

Routine tapLab(ObjectRef button, int lab) {
  press(button, "EpisodeSelection");
  s_menu_scroll::pop_up_Flag = true;
  // The seasonal lab opens once the last regular level is unlocked. The flag has to be written
  // before isLabOpen reads it below, or the tap that earns the lab would still find it locked.
  if (lab == kSeasonalLab && prefs::last_unlocked_level.get() >= s_mainCamera::lastLevel) {
    prefs::episod_status[lab].set(1);
  }
  // Lab 1 counts as open whatever its stored flag says.
  const bool open = lab == 1 || isLabOpen(lab);
  // Set only for an open lab, and before the grid is shown, because inSeasonalLab and levelTable
  // go by this string.
  if (open && lab == kSeasonalLab) SocialHandler::specialMode = SocialHandler::kSeasonalMode;
  co_await seconds(0.6);

  if (!open) co_return explainLockedLab(lab);
  // The lab number is in place before the grid is shown.
  s_menu::episod_no = lab;
  showLevelGrid();
  prefs::active_episod.set(lab);
  s_menu::newGoal = 0;
}

Routine tapLevel(ObjectRef button, int slot) {
  press(button, "LevelSelectionButton");
  co_await seconds(0.5);

  // The picture on the button's second child decides whether the level is locked; the database is
  // not asked here.
  if (button->childAt(1)->sprite()->imageIndex() == kLockedSlotSprite) {
    openAlert<s_episod_locked>(kOpenOrdinary);
    co_return;
  }
  // Slots count from 1 within the lab on show: with level_end at 40, slot 5 is level 40 - 20 + 5 =
  // 25.
  setCurrentLevel(s_level_lock::level_end - kLevelsPerLab + slot);
  if (!canAfford(Currency::Energy, 1)) {
    s_energy_pop_up::lastScreen = ShopRoute::LevelScreen;
    // Its confirmation goes on to the power screen of the level tapped.
    if (!offerFreeRefill(ShopRoute::LevelScreen)) openPopup("prefab/energy_pop_up");
    co_return;
  }
  // Keeps the click lock taken while the grid is switched off and the power screen opens.
  s_menu_scroll::do_click = 1;
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  setLevelGridLive(false);
  openPowerScreen();
}

// Pairs a button's full name with the coroutine that answers it.
struct MenuButton {
  std::string_view name;
  Routine (*answer)(ObjectRef);
};

constexpr MenuButton kButtons[] = {
    {"btn_coins", tapCounter<kCoinsPage>},
    {"btn_gems", tapCounter<kGemsPage>},
    {"btn_energy", tapEnergy},
    {"btn_shop_main", tapZombieShop},
    {"btn_settings", tapSettings},
    {"btn_rateMain", tapRate},
    {"SpotAds", tapPromotions},
    {"btn_more", tapMoreGames},
    {"banner1", tapBanner},
    {"btn_back_level", tapBack},
    {"btn_goal", tapGoals},
    {"btn_spin", tapSpin},
};

}  // namespace

// Looks for the whole name in the table first, then for numbered labs and levels: a name with
// "episod" and a number goes to tapLab, one with "level_" and a number to tapLevel. Each answer is
// awaited, so this routine lasts as long as the tap's own steps.
Routine s_touch_handler::Btn_Clicked(ObjectRef button) {
  const std::string name = button->name();
  const std::optional<int> number = digitsOf(name);
  const MenuButton* known = std::ranges::find(kButtons, name, &MenuButton::name);
  if (known != std::end(kButtons)) {
    co_await known->answer(button);
  } else if (number && contains(name, "episod")) {
    co_await tapLab(button, *number);
  } else if (number && contains(name, "level_")) {
    co_await tapLevel(button, *number);
  } else {
    // No answer runs for an unknown name, so the click lock is released here; otherwise it would
    // stay taken and block the menu.
    s_menu_scroll::do_click = 0;
  }
}

// Checks neither the connection nor the link; tapRate does both before it calls this.
void s_touch_handler::OpenApplicationReviewPageNew() {
  platform::device().links().open(SocialHandler::RateUrl);
}

}  // namespace game
