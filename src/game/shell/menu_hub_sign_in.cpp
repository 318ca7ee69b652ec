// What the menus do with the result of a games-service sign-in. No such service is connected at present.

#include "game/energy_goals/goals_screen.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/shops/not_enough_note.h"

namespace game {
namespace {

constexpr int kRewardCoins = 30;
constexpr int kRewardGems = 2;

// The flag is what makes this a single payment. While it reads 0 the player gets 30 coins and 2
// gems; it is then set to 1, and later calls change no balance.
void payRewardOnce() {
  if (prefs::GoogleSignInGP.get() == 0) {
    changeBalance(Currency::Coins, kRewardCoins);
    changeBalance(Currency::Gems, kRewardGems);
  }
  prefs::GoogleSignInGP.set(1);
}

void showLoading() {
  const ObjectRef indicator = instantiate("FB_Prefeb/FB_Loading");
  indicator->child("FB_Load1")->setActive(false);
  setText(indicator->child("txt_Loading"), "Loading...");
  socialBackdrop()->setLocalPosition({0, 0, -9});
  socialBackdrop()->setActive(true);
  fadeTo(socialBackdrop(), 1, {.time = 0.2f});
}

void hideLoading() {
  // The indicator is found by the name of its clone, so renaming the prefab in showLoading means
  // changing it here as well. Without an indicator the backdrop is left untouched, since another
  // screen may be using it.
  const ObjectRef indicator = find("FB_Loading(Clone)");
  if (!indicator) return;
  destroy(indicator);
  if (!socialBackdrop()->active()) return;
  socialBackdrop()->setLocalPosition({0, 0, -8.8f});
  socialBackdrop()->setActive(false);
}

void relabelSignInButtons() {
  if (const ObjectRef button = find("btn_G+")) button->setActive(false);
  if (const ObjectRef label = find("btn_google/google_text")) setText(label, "Log Out");
}

}  // namespace

// Only a check of 1 counts as signed in, but the value is stored as it came.
void s_touch_handler::GoogleServicesStuff(int check) {
  const bool signedIn = check == 1;
  s_goal::goal_active = false;
  prefs::GoogleSignIn.set(check);
  if (signedIn) relabelSignInButtons();
  if (find("SettingScreen(Clone)")) s_menu_scroll::pop_up_Flag = true;

  if (ShopDetails_Weapon::last_Screen == ShopRoute::GamesSignIn) {
    // The route is used up by the first result, whatever it is, so a later sign-in from elsewhere
    // does not take this branch. The connect screen is told to close even when the sign-in failed.
    ShopDetails_Weapon::last_Screen = ShopRoute::None;
    if (signedIn) payRewardOnce();
    sendOptional(find("SocialConnect(Clone)"), "onNoClick");
  } else if (signedIn && prefs::ActualGPGSSignIn.get() == 1) {
    showLoading();
  }

  // Read before the status is overwritten below. A promised refill is paid only on success, yet a
  // failure also clears the promise; a failure without a promise leaves the status unchanged.
  const bool refillPromised = prefs::GPGS_status.get() == "energy_refill";
  if (signedIn && refillPromised) fillEnergy();
  if (signedIn || refillPromised) prefs::GPGS_status.set(signedIn ? "logged_in" : "");
}

Routine s_touch_handler::callGPGSPopUp() {
  if (prefs::ActualGPGSSignIn.get() != 1) co_return;
  if (!inLevel() && labMapScreen()->active()) refreshLabMap();
  co_await seconds(0.5);
  // Setting this to 0 ends the notice for good: later calls return at the top, and
  // GoogleServicesStuff no longer shows the loading indicator, which showSignInNote removes.
  prefs::ActualGPGSSignIn.set(0);
  showSignInNote("GPGSSignIn");
}

void s_touch_handler::onindicatorClose() { hideLoading(); }

void s_touch_handler::showSignInNote(std::string unit) {
  hideLoading();
  createAlert<s_notEnoughNote>()->unit = std::move(unit);  // it slides itself in
  s_menu_scroll::block();
}

}  // namespace game
