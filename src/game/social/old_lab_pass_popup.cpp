/*
 * Runs the popup that offers to unlock a lab, either with friends' help or by purchase. Starting
 * it runs opening(), which picks the texts by login state and turns taps on after a short delay;
 * from then on the login, purchase and back handlers each lead out to another screen. Login and
 * purchase check the connection first and switch to the connection note when there is none.
 * Messages from outside can redraw the ask-a-friend text or turn the taps on again.
 * ShopDetails_Weapon::last_Screen carries the route to the shop, so each way out that involves the
 * shop sets it.
 */
#include "game/menus/connection_error.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/shop_prefs.h"
#include "game/social/lab_pass.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/social/social_prefs.h"
#include "game/ui/alert.h"
#include "game/ui/labels.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr float kArmDelay = 0.3f;
constexpr float kGrantDelay = 1;

}  // namespace

REGISTER_COMPONENT(s_labPass);

s_labPass::s_labPass() {
  // Stays false until opening() has waited 0.3 s, unless a setBool message arrives sooner.
  allow_click = false;
  onButton("btn_login", &s_labPass::logIn);
  onButton("btn_purchase", &s_labPass::purchase);
  onButton("btn_back", [this] { back(true); });
  // The key and the button share back(); the argument only decides whether pop_up_Flag is cleared
  // at the end.
  onBackKey([this] { back(false); }, kQuietAtOnce);
  listen("UpdateAskTicket", &s_labPass::UpdateAskTicket);
  listen("setBool", [this] {
    allow_click = true;
    after(kArmDelay, [] { s_menu_scroll::pop_up_Flag = true; });
  });
}

void s_labPass::onStart() { start(opening()); }

Routine s_labPass::opening() {
  // Read before any text is set, since both branches print it, the first one through
  // UpdateAskTicket().
  LabNumber = labOfLabPass();
  if (fbModule::userLoggedIn()) {
    UpdateAskTicket();
  } else {
    child("FBUserImage")->setActive(false);
    // The free gems are offered only at the first lab with a pass, and only while FBLoginSucFirst
    // is still 0. Any other value gives the plain ask-for-help text.
    const bool firstLogin = LabNumber == kFirstLabWithPass && prefs::FBLoginSucFirst.get() == 0;
    setText(child("message"),
            firstLogin
                ? fmt::format("Login To Facebook To Unlock Lab {},\n Plus Get 2 FREE Gems & See Friends "
                              "Level Reached. \n Or Unlock Right Away With In-App Purchase.",
                              LabNumber)
                : fmt::format("Get Help From Your Friends To Unlock Lab {}. \n You Only Need 1 Friend To "
                              "Help & You Can Ask \n As Many Friends As You Would Like, Or Unlock \n It "
                              "Right Away With In-App Purchase.",
                              LabNumber));
    setText(child("btn_login/refill_text"), " Unlock Now");
  }
  co_await seconds(kArmDelay);
  allow_click = true;
  // Another popup may already have brought the backdrop up, so it is shown only when it is not
  // active.
  if (!backdrop()->active()) showSheet(backdrop());
  s_menu_scroll::pop_up_Flag = true;
}

void s_labPass::UpdateAskTicket() {
  // Hidden first and shown again only if the player's own entry has a loaded photo, so a redraw
  // without one leaves no stale picture.
  child("FBUserImage")->setActive(false);
  for (const auto& entry : fbModule::data) {
    if (entry.id == fbModule::me && entry.isImageLoaded) {
      child("FBUserImage")->setActive(true);
      child("FBUserImage")->sprite()->show(entry.photoTexture);
    }
  }
  setText(child("message"),
          fmt::format("Get Help From Your Friends To Unlock Lab {}.\nYou Can Ask As Many Friends "
                      "As You Would Like,\nOr Unlock It Right Away With In-App Purchase.",
                      LabNumber));
  setText(child("btn_login/refill_text"), "Ask Friend");
}

void s_labPass::logIn() {
  if (!s_mainCamera::isInternetAvailable()) return CallConnectinoError();
  if (fbModule::userLoggedIn()) return send(sceneObject("menu"), "FB_Ticket_Req");
  // Tells the login page where to return: on closing, returnAfterLoginPage() matches this text and
  // calls returnToLabPass().
  h_FBLoadData::FB_lastScreen = "EpisodUnlock";
  send(sceneObject("menu"), "labPassLogin");
}

// The grant comes after the popup has gone, so it runs on the social frame, which stays.
void s_labPass::purchase() {
  if (!s_mainCamera::isInternetAvailable()) return CallConnectinoError();
  closePopup(object(), kStacked);
  ShopDetails_Weapon::last_Screen = ShopRoute::LabPassInApp;
  shopContainer()->setActive(true);
  // Copied into a local string that the delayed call captures by value, since the popup may be
  // gone when the call runs a second later.
  const std::string product = platform::device().settings().labPassProduct;
  prefs::clicked_inappItem.set(product);
  h_FBLoadData::instance()->after(
      kGrantDelay, [product] { shopContainer()->get<ShopDetails_Weapon>()->OnPurchaseCompleted(product); });
}

void s_labPass::back(bool withPress) {
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  closePopup(object(), kCloseOrdinary);
  setLabMapLive(true);
  // Put back to the stored lab before the map is refreshed.
  s_menu::episod_no = prefs::active_episod.get();
  refreshLabMap();
  s_menu_scroll::do_click = 0;
  shopContainer()->setActive(false);
  if (!withPress) s_menu_scroll::pop_up_Flag = false;
}

void s_labPass::CallConnectinoError() {
  // The same route as a purchase, even when the tap was on the login button.
  ShopDetails_Weapon::last_Screen = ShopRoute::LabPassInApp;
  closePopup(object(), kStacked);
  openAlert<s_connectionError>(kStacked);
}

}  // namespace game
