/*
 * Picks one of the maker's other games to advertise on the main screen, the level screen and in
 * popups, and asks the player before leaving for the store. SpotAdsManager fills its list from
 * kPromoted, draws an index and raises OnSpotAdsUpdate; the screens then read the pick back
 * through Instance, so they need the manager first. The level screen, the popups and the store
 * question share s_menu_scroll::do_click, which is 1 while the menu's taps are locked. Whoever
 * sets it must pass it on to something that sets it back to 0.
 */
#include "game/menus/cross_promotion.h"

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/energy_refill.h"
#include "game/menus/connection_error.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/services/interstitial.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/preference.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_handler.h"
#include "game/ui/alert.h"
#include "game/ui/store_links.h"
#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(SpotAdsManager);
REGISTER_COMPONENT(s_MainScreenSpotAds);
REGISTER_COMPONENT(SpotAds_LevelScreen);
REGISTER_COMPONENT(SpotAds_Single);
REGISTER_COMPONENT(SpotAds_Multiple);
REGISTER_COMPONENT(B_MoreAppsVerification);

namespace {

constexpr std::string_view kStoreLink = "market://details?id=";
// The inner "=" and "&" are percent-encoded, so both utm fields travel as the value of the single
// referrer parameter.
constexpr std::string_view kReferrer = "&referrer=utm_source%3Dspotad%26utm_campaign%3Dgrimsprawl";
constexpr float kPopupSlide = 0.7f;
constexpr float kRedirectRay = 10;

// Ties the pieces of one game together by two keys: name finds its entry in the manager's list,
// and child is the object in the popups that holds its picture and button.
struct Promoted {
  std::string_view name;
  std::string_view package;
  std::string_view amazon;
  std::string_view samsung;
  std::string_view child;     // in the popups
  IntPreference shownBefore;  // which nothing writes
};

// A further row also needs a child of that name in the popups and a branch in
// s_MainScreenSpotAds::ChangeSpotAds, which shows Quillstorm's art for any name it doesn't know.
constexpr Promoted kPromoted[] = {
    {"Emberfold",
     "com.tolvanegames.emberfold",
     "com.tolvanegames.emberfold",
     "com.tolvanegames.velmora.match3",
     "EF",
     {"SpotAds_Emberfold"}},
    {"Quillstorm",
     "com.tolvanegames.quillstorm1",
     "com.tolvanegames.quillstorm",
     "com.tolvanegames.orrinwell",
     "QS",
     {"SpotAds_Quillstorm"}},
    {"Rotmarch",
     "com.tolvanegames.rotmarch",
     "com.tolvanegames.rotmarch",
     "com.tolvanegames.orrinwell",
     "RM",
     {"SpotAds_Rotmarch"}},
};

}  // namespace

void SpotAdsManager::onCreate() {
  // The first manager stays; a later one removes itself before it can take over Instance.
  if (Instance) return destroy(object());
  Instance = this;
}

void SpotAdsManager::onStart() {
  for (const Promoted& game : kPromoted) {
    lstSpotAdsDisplay.push_back({
        .ApplicationName = std::string(game.name),
        .ApplicationPackageName = std::string(game.package),
        .GooglePackageName = fmt::format("{}{}", game.package, kReferrer),
        .AmazonPackageName = std::string(game.amazon),
        .SamsungPackageName = std::string(game.samsung),
    });
  }
  DisplaySpotAdIndex = -1;
  if (!lstSpotAdsDisplay.empty()) DisplayIndexinScreen(1);
}

// The bounds follow the list, so three games give an index from 0 to 2. An empty list gives -1,
// which picked() turns into null. Any other isResponse than 1 changes the pick without telling the
// screens.
void SpotAdsManager::DisplayIndexinScreen(int isResponse) {
  for (SpotAdsClass& game : lstSpotAdsDisplay) {
    const auto row = std::ranges::find(kPromoted, game.ApplicationName, &Promoted::name);
    if (row != std::end(kPromoted) && row->shownBefore.get() == 1) game.isDisplayApplication = false;
  }
  // Off the game's own sequence, which replays the levels.
  DisplaySpotAdIndex =
      lstSpotAdsDisplay.empty() ? -1 : world().cosmeticRandom.integer(0, std::ssize(lstSpotAdsDisplay) - 1);
  if (isResponse == 1) OnSpotAdsUpdate.raise();
}

// The pointer leads into lstSpotAdsDisplay, so it holds only until that vector grows. Callers must
// expect null.
const SpotAdsManager::SpotAdsClass* SpotAdsManager::picked() const {
  return DisplaySpotAdIndex >= 0 && DisplaySpotAdIndex < std::ssize(lstSpotAdsDisplay)
             ? &lstSpotAdsDisplay[DisplaySpotAdIndex]
             : nullptr;
}

const SpotAdsManager::SpotAdsClass* SpotAdsManager::find(std::string_view name) const {
  const auto row = std::ranges::find(lstSpotAdsDisplay, name, &SpotAdsClass::ApplicationName);
  return row == lstSpotAdsDisplay.end() ? nullptr : &*row;
}

void SpotAdsManager::init() {
  prefs::ShowSpotAdBanner.set(0);
  constexpr IntPreference kLifeController{"ShowSpotAdBannerLifeController"};
  kLifeController.set(0);
}

void s_MainScreenSpotAds::load(const Fields& fields) {
  fields.read("Emberfold", Emberfold);
  fields.read("Rotmarch", Rotmarch);
  fields.read("Quillstorm", Quillstorm);
}

void s_MainScreenSpotAds::onEnable() {
  // With no manager the art has nothing to show, for good.
  if (!SpotAdsManager::Instance) return owner().setActive(false);
  // This pick is raised before the subscription below, so the direct call to ChangeSpotAds is what
  // draws it here. Later picks arrive through the event.
  SpotAdsManager::Instance->DisplayIndexinScreen(1);
  SpotAdsManager::OnSpotAdsUpdate.subscribe(this, [this] { ChangeSpotAds(); });
  ChangeSpotAds();
}

void s_MainScreenSpotAds::onDisable() { SpotAdsManager::OnSpotAdsUpdate.unsubscribe(this); }

void s_MainScreenSpotAds::ChangeSpotAds() {
  NavigateURLIndex = SpotAdsManager::Instance->DisplaySpotAdIndex;
  const auto* game = SpotAdsManager::Instance->picked();
  // Without a pick there is no art to choose, so the whole object is switched off instead of
  // showing an old picture.
  if (!game) return owner().setActive(false);
  const std::string& art = game->ApplicationName == "Emberfold"  ? Emberfold
                           : game->ApplicationName == "Rotmarch" ? Rotmarch
                                                                 : Quillstorm;
  child("art")->sprite()->show(art);
}

// The subscription has to come first here: the pick raised further down is what starts the
// one-second timer that opens the popup. The taps are locked meanwhile, so the player can't open
// something else under it.
void SpotAds_LevelScreen::onEnable() {
  SpotAdsManager::OnSpotAdsUpdate.subscribe(this, [this] {
    after(
        1, [this] { ChangeSpotAds(); }, "ChangeSpotAds");
  });
  if (SpotAdsManager::Instance && prefs::ShowSpotAdBanner.get() == 0 && prefs::isSpotAdVisible.get() == 1) {
    tookLock_ = true;
    s_menu_scroll::do_click = 1;
    SpotAdsManager::Instance->DisplayIndexinScreen(1);
  }
}

void SpotAds_LevelScreen::onDisable() {
  SpotAdsManager::OnSpotAdsUpdate.unsubscribe(this);
  // A timer still running would open the popup over the next screen. isSpotAdVisible is still 1 if
  // the popup never came, or if its turn was used up earlier; then the interstitial is shown
  // instead.
  stop("ChangeSpotAds");
  if (prefs::isSpotAdVisible.get() == 1) DisplayInterstitial();
  // Whoever leaves the screen has the lock now.
  tookLock_ = false;
}

void SpotAds_LevelScreen::ChangeSpotAds() {
  if (prefs::ShowSpotAdBanner.get() == 0 && prefs::isSpotAdVisible.get() == 1) {
    // Setting this key to 1 uses up the popup's turn: on later visits onEnable makes no pick, and
    // leaving the screen leads to the interstitial.
    prefs::ShowSpotAdBanner.set(1);
    s_menu_scroll::do_click = 1;
    openPopup("prefab/SpotAds_Single", kPopupSlide);
  } else if (tookLock_) {
    // A new session cleared the keys meanwhile: no popup will give the menu back.
    s_menu_scroll::do_click = 0;
  }
  tookLock_ = false;
  prefs::isSpotAdVisible.set(0);
}

// Clearing isSpotAdVisible makes each grant good for one interstitial, and the taps come back
// whether or not one was ready.
void SpotAds_LevelScreen::DisplayInterstitial() {
  tookLock_ = false;
  showInterstitialIfReady();
  s_menu_scroll::do_click = 0;
  prefs::isSpotAdVisible.set(0);
}

void SpotAdsPopup::onStart() {
  if (!showsOnlyThePick() || !SpotAdsManager::Instance) return;
  if (const auto* game = SpotAdsManager::Instance->picked()) {
    const auto row = std::ranges::find(kPromoted, game->ApplicationName, &Promoted::name);
    // The popup's children are named by the short key, so a picked Rotmarch switches on "RM". A
    // name without a row falls back to "QS".
    child(row != std::end(kPromoted) ? row->child : "QS")->setActive(true);
  }
}

// Any phase of the touch will do, so a tap already counts as the finger comes down.
void SpotAdsPopup::onUpdate() {
  // Cleared by the first tap or back press and not set again here, so one popup starts only one
  // touch_handler, even though a finger passes through several phases.
  if (!alllow_click) return;
  for (const TouchPhase phase :
       {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended}) {
    const ObjectRef tapped = touchedObject(phase);
    if (!tapped || !tapped->isWithin(owner()) || tapped->tag() != tags::kButton) continue;
    alllow_click = false;
    punchButton(tapped);
    playOwnSound(object());
    return start(touch_handler(tapped));
  }
  // The flag is tested first, so a back key that isn't allowed now is not taken from the input.
  // The popup itself is passed in place of a button, which leads to a plain close.
  if (s_touch_handler::allow_backPress && input().takeBackKey()) {
    alllow_click = false;
    start(touch_handler(object()));
  }
}

Routine SpotAdsPopup::touch_handler(ObjectRef button) {
  co_await seconds(0.5);
  if (button->name() == "btn_ok" && SpotAdsManager::Instance) {
    const std::string parent = button->parent()->name();
    // The button's parent tells which game was tapped: "EF" finds the Emberfold row, whose name
    // then finds the manager's entry with the referrer already in its package name.
    const auto row = std::ranges::find(kPromoted, parent, &Promoted::child);
    const auto* game = row == std::end(kPromoted) ? nullptr : SpotAdsManager::Instance->find(row->name);
    const std::string link = game ? fmt::format("{}{}", kStoreLink, game->GooglePackageName) : "";
    if (game && storeMissing(link)) {
      closePopup(object(), kCloseOrdinary);
      co_await seconds(0.5);
      // Returns before the taps are given back, because the note takes the lock itself and its OK
      // releases it.
      co_return openConnectionNoteOverMenu();
    }
    if (game) platform::device().links().open(link);
  }
  closePopup(object(), kCloseOrdinary);
  co_await seconds(0.5);
  s_menu_scroll::do_click = 0;
}

B_MoreAppsVerification::B_MoreAppsVerification() {
  rayLength = kRedirectRay;
  onButton("btnYes", &B_MoreAppsVerification::yes, Press{.wait = 0.6f});
  onButton("btnNo", &B_MoreAppsVerification::no);
  onButton("btnClose", &B_MoreAppsVerification::no);
  onBackKey(&B_MoreAppsVerification::close);
}

void B_MoreAppsVerification::onEnable() {
  setText(child("store_txt"), "You will be redirected to the Google Play Store.");
}

// Only the way through the store unlocks the menu before closing. Offline, the question stays open
// beneath the note, so it must not close itself here.
Routine B_MoreAppsVerification::yes() {
  if (!s_mainCamera::isInternetAvailable() || storeMissing(SocialHandler::MoreAppsUrl)) {
    // The note's OK gives the taps back by "setBool".
    ShopDetails_Weapon::last_Screen = ShopRoute::CrossPromotion;
    openAlert<s_connectionError>(kStacked);
    co_return;
  }
  platform::device().links().open(SocialHandler::MoreAppsUrl);
  s_mainCamera::increase_count = 0;
  co_await seconds(1);
  s_menu_scroll::do_click = 0;
  co_await close();
  allow_click = true;
}

Routine B_MoreAppsVerification::no() {
  co_await close();
  allow_click = true;
}

Routine B_MoreAppsVerification::close() {
  // Read and cleared in one step, so the next popup to close doesn't follow a return route meant
  // for this one.
  const ShopRoute returnTo = std::exchange(s_energy_pop_up::lastScreen, ShopRoute::None);
  if (returnTo == ShopRoute::GoalScreen || returnsToPowerScreen(returnTo)) {
    closePopup(object(), kStacked);
    // The earlier screen opens only after this popup has had its time to slide away. This path
    // leaves do_click alone, since another popup takes its place.
    co_await seconds(kStacked);
    if (returnTo == ShopRoute::GoalScreen) {
      openPopup("prefab/goalScreen", kStacked);
    } else {
      openPopup(sceneObject("menu/power_screen"), kStacked);
    }
    co_return;
  }
  closePopup(object(), kCloseOrdinary);
  co_await seconds(0.3);
  // A popup opened from within a level leads to the lab map, unless it was asked for from the main
  // screen. menu_flag makes s_menu::onActive put the strip back and slide to the current lab, so
  // it is set before the map is shown.
  if (returnTo != ShopRoute::MainScreen && inLevel()) {
    s_level_lock::level_flag = true;
    s_menu_scroll::menu_flag = true;
    enterMenus();
    showLabMap(true);
  }
  s_menu_scroll::do_click = 0;
  s_menu_scroll::pop_up_Flag = false;
}

}  // namespace game
