/*
 * Runs the popup that offers gems through an offer wall, a share and friend invites. onStart lays
 * the buttons out for the current lab from the login state and the marks saved per lab. A tap on
 * share or invite only sends the request; the gems are paid in the event handlers that onEnable
 * subscribes, which also save the lab's mark and close the popup. allow_click is the lock they
 * share: it starts off, and goes off again while a share is awaited and when the popup closes.
 */
#include "game/menus/screens.h"
#include "game/services/video_offer.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/social/lab_pass.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/social/social_prefs.h"
#include "game/ui/alert.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kArmDelay = 0.3f;
constexpr float kLoggedOutShareY = 0.528f;
constexpr float kLoggedOutOfferWallY = -1.361f;
constexpr Color kUsed{1, 1, 1, 0.5f};
constexpr IntPreference inviteFriends{"inviteFriends"};  // the lab whose invites were paid

// A nonzero saved flag is enough, even when the module reports no login at this moment.
bool markedLoggedIn() { return prefs::FBLoginSucFirst.get() != 0 || fbModule::userLoggedIn(); }

}  // namespace

REGISTER_COMPONENT(LabUnlock_getFreeGems);

LabUnlock_getFreeGems::LabUnlock_getFreeGems() {
  allow_click = false;
  onButton("btn_FreeGems", &LabUnlock_getFreeGems::offerWall);
  onButton("btn_fbgems", &LabUnlock_getFreeGems::shareOrLogIn);
  onButton("btn_fbinvite", &LabUnlock_getFreeGems::invite);
  onButton("btn_close", &LabUnlock_getFreeGems::CloseThisPopup);
  onBackKey(&LabUnlock_getFreeGems::CloseThisPopup, kQuietAtOnce);
  listen("setBool", [this] { allow_click = true; });
}

void LabUnlock_getFreeGems::onEnable() {
  // Both handlers capture this, so onDisable has to unsubscribe them under the same key; otherwise
  // an event could reach a popup that is no longer there.
  fbModule::graphRequestEvent.subscribe(this, [this](bool posted, std::string msg) {
    send(mainCamera(), "onindicatorClose");
    if (posted && msg == "highScore") {
      changeBalance(Currency::Gems, fb_postGems);
      prefs::fbPostSuccessfully.set(LabNumber);
      start(CloseThisPopup());
    }
    after(1, [this] { allow_click = true; });
  });
  fbModule::sentRequestCountEvent.subscribe(this, [this](int sent) {
    if (sent == 0 || inviteFriends.get() == LabNumber) return;
    // One gem for every three requests, rounded down: 7 sent pay 2. The mark set below stops a
    // second payment for the same lab.
    if (const int reward = sent / 3; reward != 0) changeBalance(Currency::Gems, reward);
    inviteFriends.set(LabNumber);
    start(CloseThisPopup());
  });
}

void LabUnlock_getFreeGems::onDisable() {
  fbModule::graphRequestEvent.unsubscribe(this);
  fbModule::sentRequestCountEvent.unsubscribe(this);
}

void LabUnlock_getFreeGems::onStart() {
  // Must come before layOut, which compares the saved marks with LabNumber to decide which buttons
  // are used up.
  LabNumber = labOfLabPass();
  layOut();
  after(kArmDelay, [this] { allow_click = true; });
}

void LabUnlock_getFreeGems::dim(ObjectRef button) {
  button->collider()->setEnabled(false);
  button->sprite()->color = kUsed;
}

void LabUnlock_getFreeGems::layOut() {
  const ObjectRef share = child("btn_fbgems");
  const ObjectRef invites = child("btn_fbinvite");
  const auto loggedOutLayout = [&] {
    share->setLocalY(kLoggedOutShareY);
    child("btn_FreeGems")->setLocalY(kLoggedOutOfferWallY);
    for (const char* name : {"btn_fbinvite", "message_text", "message_text_2"}) child(name)->setActive(false);
    child("login_text")->setActive(true);
  };
  if (markedLoggedIn()) {
    setText(share->child("LoginOnFB"), "Share");
    setText(share->child("refill_text"), std::to_string(fb_postGems));
  } else {
    loggedOutLayout();
    setText(share->child("LoginOnFB"), "Connect");
    setText(share->child("refill_text"), std::to_string(fb_loginGems));
  }
  // These checks run after the login branch on purpose, since they overwrite its texts and
  // positions when this lab already has a mark.
  if (prefs::labUnlockwithLogin.get() == LabNumber) {
    loggedOutLayout();
    dim(share);
    setText(share->child("LoginOnFB"), "Login");
    setText(share->child("refill_text"), "25");
  }
  if (prefs::fbPostSuccessfully.get() == LabNumber) {
    dim(share);
    setText(share->child("refill_text"), "5");
  }
  if (inviteFriends.get() == LabNumber) dim(invites);
  // loggedOutLayout hides the invite button together with both messages. Testing the button here
  // keeps the messages from being shown again in that layout.
  if (invites->active()) {
    invites->child("refill_text")->setActive(false);
    for (const char* name : {"message_text", "message_text_2"}) child(name)->setActive(true);
  }
}

void LabUnlock_getFreeGems::offerWall() {
  if (!s_mainCamera::isInternetAvailable()) return CallconnectionError(object());
  sendOptional(mainCamera(), "Launch_SponsorPay_OfferWall");
  // No offer wall answers that, so the tap is answered here.
  showNoOffersToast();
  allow_click = true;
}

void LabUnlock_getFreeGems::shareOrLogIn() {
  allow_click = true;
  if (!s_mainCamera::isInternetAvailable()) return CallconnectionError(object());
  if (markedLoggedIn()) {
    // Locked until the facade answers a share that went out.
    allow_click = !postShare();
    return;
  }
  h_FBLoadData::FB_lastScreen = "EpisodUnlock";
  send(sceneObject("menu"), "labPassLogin");
}

void LabUnlock_getFreeGems::invite() {
  if (!s_mainCamera::isInternetAvailable()) return CallconnectionError(object());
  // A meName of "0" counts as no name, giving "I Have Invited You To Play GS!"; with the name Ann
  // it reads "Ann Has Invited You To Play GS!".
  const std::string sender = fbModule::meName == "0" ? "I Have" : fbModule::meName + " Has";
  fbModule::inviteFriendsTitle = sender + " Invited You To Play GS!";
  fbModule::inviteFriendsMessage =
      sender + " Invited You To Play Grimsprawl - An Exciting Zombie Killing Game.";
  requestFromFriends("invite", LabNumber);
  allow_click = true;
}

Routine LabUnlock_getFreeGems::CloseThisPopup() {
  allow_click = false;
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  closePopup(object(), kStacked);
  // The lab pass popup opens only after this one has had its closing time, and the shop container
  // is hidden last.
  co_await seconds(kStacked);
  openPopup("prefab/labPass_pop_up_New", kCloseOrdinary);
  shopContainer()->setActive(false);
}

}  // namespace game
