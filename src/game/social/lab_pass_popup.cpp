/*
 * Offers the ways to open the next locked lab and holds the helpers its sister popups share.
 * opening() settles which lab is meant and lets taps in after a short delay. From then on a press
 * locks the popup, and its handler either closes it or leaves allow_click to be set again by the
 * handler, by a facade event or by a "setBool" message. The ways that need the network test it
 * first and give way to the connection note. ShopDetails_Weapon::last_Screen carries the route
 * taken to the screens that follow.
 */
#include "game/menus/connection_error.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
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

constexpr float kOpenDelay = 0.5f;
constexpr float kGrantDelay = 1;
// White at half opacity, for a share button that is spent.
constexpr Color kUsed{1, 1, 1, 0.5f};

constexpr std::string_view kShareMessage =
    "Just played the most addictive zombie game! I had a blast playing Grimsprawl! Simply tap and shoot "
    "zombies "
    "into deadly weapons to complete levels.";

std::string gameIconLink() {
  return fmt::format("https://{}/gs/gs-grimsprawl-icon-90.jpg", platform::device().settings().webHost);
}

}  // namespace

// Turns "no locked lab" into 0, so callers can keep the result in a plain int.
int labOfLabPass() { return firstLockedLab(kFirstLabWithPass).value_or(0); }

std::string gameStorePage() {
  const auto& settings = platform::device().settings();
  return fmt::format("https://{}/store/apps/details?id={}", settings.webHost, settings.appId);
}

// A share through the facade. Without a facade login no post can go out, so it fails at once.
bool postShare() {
  // False also tells the caller that no graphRequestEvent will follow, so it has to unlock itself.
  if (!fbModule::userLoggedIn()) return false;
  fbModule::postHighScore(kShareMessage, gameStorePage(), "Grimsprawl", gameIconLink(), "Grimsprawl");
  return true;
}

// A friends request through the facade, which never says that it went out; the frame is switched off only
// while the request is built.
void requestFromFriends(std::string_view type, int lab) {
  const auto frame = h_FBLoadData::instance();
  frame->setEnabled(false);
  fbModule::appRequests({}, type, std::to_string(lab));
  frame->setEnabled(true);
}

void CallconnectionError(ObjectRef popup) {
  // Set before the popup closes and the note opens, so both already find the route in place.
  ShopDetails_Weapon::last_Screen = ShopRoute::LabPassConnectionError;
  closePopup(popup, kStacked);
  openAlert<s_connectionError>(kStacked);
}

REGISTER_COMPONENT(LabUnlock_popup);

LabUnlock_popup::LabUnlock_popup() {
  // Locked from the start; opening() lets taps in once the popup has arrived.
  allow_click = false;
  onButton("btn_unlockwithgems", &LabUnlock_popup::unlockWithGems);
  onButton("btn_unlockwithinapp", &LabUnlock_popup::UnlockLabByInApp);
  onButton("btn_FreeGems", &LabUnlock_popup::freeGems);
  onButton("btn_fbgems", &LabUnlock_popup::shareOrLogIn);
  onButton("btn_labPass", &LabUnlock_popup::askFriends);
  onButton("btn_close", [this] {
    ShopDetails_Weapon::last_Screen = ShopRoute::None;
    // UnlockLabByInApp may have switched the shop container on, so the close button switches it
    // off.
    shopContainer()->setActive(false);
    CloseThisPopup(kCloseOrdinary);
  });
  onBackKey([this] { CloseThisPopup(kCloseOrdinary); }, kQuietAtOnce);
  // Sent by the login-failed note as it closes, to a lab-pass popup that was left locked by its
  // login button.
  listen("setBool", [this] { allow_click = true; });
}

void LabUnlock_popup::onEnable() {
  fbModule::graphRequestEvent.subscribe(this, [this](bool posted, std::string msg) {
    // The busy indicator goes whether the post succeeded or failed; the reward depends on the test
    // below.
    send(mainCamera(), "onindicatorClose");
    if (posted && msg == "highScore") {
      prefs::fb_once_showed_Done.set(1);
      prefs::FbLoggedIn.set(1);
      changeBalance(Currency::Gems, fb_postGems);
      // Keeps the lab's number rather than a plain yes, which allows one reward per lab: with 4
      // stored the share is spent for lab 4, and usable again once lab 5 is the locked one.
      prefs::fbPostSuccessfully.set(LabNumber);
      showShareUsed();
    }
    allow_click = true;
  });
  // The number of requests sent does not matter; the event itself unlocks the popup and marks the
  // login.
  fbModule::sentRequestCountEvent.subscribe(this, [this](int) {
    allow_click = true;
    prefs::fb_once_showed_Done.set(1);
    prefs::FbLoggedIn.set(1);
  });
}

void LabUnlock_popup::onDisable() {
  fbModule::graphRequestEvent.unsubscribe(this);
  // Both subscriptions capture this popup and must not outlive its enabled state.
  fbModule::sentRequestCountEvent.unsubscribe(this);
}

void LabUnlock_popup::onAppResume() { s_menu_scroll::pop_up_Flag = true; }

void LabUnlock_popup::onStart() { start(opening()); }

Routine LabUnlock_popup::opening() {
  setText(child("btn_unlockwithgems/refill_text"), std::to_string(gemsToUnlock));
  // Must come before the comparison below, which tells whether this lab's share was already
  // rewarded.
  LabNumber = labOfLabPass();
  if (prefs::fbPostSuccessfully.get() == LabNumber) showShareUsed();
  co_await seconds(kOpenDelay);
  s_menu_scroll::pop_up_Flag = true;
  // The backdrop can still be up from a popup that this one replaces, and is then left as it is.
  if (!backdrop()->active()) showSheet(backdrop());
  allow_click = true;
  send(mainCamera(), "update_Data");
}

void LabUnlock_popup::showShareUsed() {
  const ObjectRef share = child("btn_fbgems");
  // Without its collider the button takes no taps, whatever allow_click says.
  share->collider()->setEnabled(false);
  share->sprite()->color = kUsed;
  setText(share->child("refill_text"), std::to_string(fb_postGems));
}

// The lab must be the one that the last level reached leads to before a gem is taken.
Routine LabUnlock_popup::unlockWithGems() {
  if (!labToPassInto(prefs::last_level_reached.get())) {
    CloseThisPopup(kCloseOrdinary);
    co_return;
  }
  // The price is the constant, while the label shows gemsToUnlock, which starts from it; keep the
  // two equal. With 25 gems the lab opens and 5 remain, with 19 the out-of-gems route follows.
  if (canAfford(Currency::Gems, kLabPassGems)) {
    changeBalance(Currency::Gems, -kLabPassGems);
    CloseThisPopup(kStacked);
    send(mainCamera(), "unlockNewEpisod");
    co_return;
  }
  ShopDetails_Weapon::last_Screen = ShopRoute::LabUnlockInApp;
  closePopup(object(), kStacked);
  // Lets the closing run its time before the next screen is asked for.
  co_await seconds(kStacked);
  send(mainCamera(), "OutOfGems", kStacked);
}

// The pass is granted at once. The popup stays locked until it has closed, so that it is granted once.
Routine LabUnlock_popup::UnlockLabByInApp() {
  if (!s_mainCamera::isInternetAvailable()) co_return CallconnectionError(object());
  ShopDetails_Weapon::last_Screen = ShopRoute::LabPassInApp;
  // The shop component that completes the purchase sits on this container, so it is made active
  // first.
  shopContainer()->setActive(true);
  const std::string product = platform::device().settings().labPassProduct;
  prefs::clicked_inappItem.set(product);
  co_await seconds(kGrantDelay);
  // Closes before the purchase completes, so the map is live again when the result arrives.
  CloseThisPopup(kStacked);
  shopContainer()->get<ShopDetails_Weapon>()->OnPurchaseCompleted(product);
}

Routine LabUnlock_popup::freeGems() {
  if (!s_mainCamera::isInternetAvailable()) co_return CallconnectionError(object());
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  openPopup("prefab/labPass_pop_up_free_gems", kStacked);
}

void LabUnlock_popup::shareOrLogIn() {
  if (!s_mainCamera::isInternetAvailable()) return CallconnectionError(object());
  // A remembered first login is enough to try the share, but postShare needs a current one.
  // Remembered without current therefore ends in a failed share, not in the login page.
  if (prefs::FBLoginSucFirst.get() != 0 || fbModule::userLoggedIn()) {
    // The facade's answer gives the lock back; a share that cannot go out is a failed one.
    if (!postShare()) allow_click = true;
    return;
  }
  // Tells the login where it was called from. The popup stays locked until an answer or "setBool"
  // arrives.
  h_FBLoadData::FB_lastScreen = "EpisodUnlock";
  send(sceneObject("menu"), "labPassLogin");
}

void LabUnlock_popup::askFriends() {
  if (!s_mainCamera::isInternetAvailable()) return CallconnectionError(object());
  // The facade takes title and message from these shared fields, so they are set before each
  // request.
  fbModule::inviteFriendsTitle = fmt::format("I need Your Help To Unlock Lab {} In Grimsprawl", LabNumber);
  fbModule::inviteFriendsMessage =
      fmt::format("I Need To Unlock Lab {}! Can You Please Help Me Out?", LabNumber);
  requestFromFriends("ticket_requested", LabNumber);
  // Given back here at once, because the helper returns nothing that could tell how the request
  // went.
  allow_click = true;
}

// The popup flag is released too: left set, it would keep the map from taking taps.
void LabUnlock_popup::CloseThisPopup(float time) {
  closePopup(object(), time);
  setLabMapLive(true);
  // Browsing may have left the map on another lab; it is set back to the active one before the
  // refresh draws it.
  s_menu::episod_no = prefs::active_episod.get();
  refreshLabMap();
  s_menu_scroll::release();
}

}  // namespace game
