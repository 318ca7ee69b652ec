/*
 * Drives the prompts around signing in to the games service. Buttons that need a visible press run
 * their own punch, wait and then act. Leaving the first prompt always leads on to the power
 * screen, while the sign-in prompt either hands over to the shop container or closes itself, and
 * then frees the map. The failure note frees the map too, and the last screen swallows its taps.
 */
#include "game/social/games_service_prompts.h"

#include "game/energy_goals/goals_screen.h"
#include "game/menus/connection_error.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

// The built-in wait and punch are off because pressThen and press supply their own; leaving them
// on would double the effect.
constexpr Press kOwnPress{.wait = 0, .punch = false};
// Slightly longer than the 0.5 s punch, so the button has settled before its prompt moves.
constexpr float kActAfter = 0.6f;
constexpr float kSlide = 0.3f;
constexpr float kSignInSlide = 0.5f;
constexpr Vec3 kSignedInBadge{0, -0.55f, -0.2f};

void promptPunch(ObjectRef button) {
  punchScale(button, {0.5f, 0.5f, 0}, {.time = 0.5f, .ease = Ease::Linear});
}

// The map takes taps again.
void giveBackTheMap() {
  s_menu_scroll::do_click = 0;
  s_menu_scroll::pop_up_Flag = false;
  s_goal::goal_active = false;
}

}  // namespace

REGISTER_COMPONENT(scr_GooglePlusGP);
REGISTER_COMPONENT(scr_GoogleSignIn);
REGISTER_COMPONENT(scr_GPGSLogInFail);
REGISTER_COMPONENT(k_GameCenterScreenScript);

scr_GooglePlusGP::scr_GooglePlusGP() {
  onButton(
      "btnLogin", [this](ObjectRef button) { return pressThen(button, &scr_GooglePlusGP::logIn); },
      kOwnPress);
  onButton(
      "btnClose", [this](ObjectRef button) { return pressThen(button, &scr_GooglePlusGP::onNoClick); },
      kOwnPress);
  onBackKey([this] { onNoClick(); }, kQuietAtOnce);
  // Lets other code close the prompt by message, along the same path as the close button and the
  // back key.
  listen("onNoClick", [this] { onNoClick(); });
}

void scr_GooglePlusGP::onStart() {
  // A saved value of 1 means there is no reward left to show, so it is removed and the badge moves
  // to its new place.
  if (prefs::GoogleSignInGP.get() != 1) return;
  destroy(child("reward"));
  child("g+")->setLocalPosition(kSignedInBadge);
}

Routine scr_GooglePlusGP::pressThen(ObjectRef button, void (scr_GooglePlusGP::*action)()) {
  promptPunch(button);
  co_await seconds(kActAfter);
  (this->*action)();
}

// No sign-in can start, so it is reported as failed at once; that answer closes the prompt.
void scr_GooglePlusGP::logIn() {
  ShopDetails_Weapon::last_Screen = ShopRoute::GamesSignIn;
  send(mainCamera(), "GoogleServicesStuff", 0);
}

void scr_GooglePlusGP::onNoClick() {
  allow_click = false;
  start(toPowerScreen(), "toPowerScreen");
}

Routine scr_GooglePlusGP::toPowerScreen() {
  closePopup(object(), kSlide);
  co_await seconds(kSlide);
  const ObjectRef screen = powerScreen();
  // Activated and told to check its unlocks before it slides in, so the check is requested ahead
  // of the opening.
  screen->setActiveWithDescendants(true);
  send(screen, "checkForPowerUnlock");
  openPopup(screen, kSlide);
}

scr_GoogleSignIn::scr_GoogleSignIn() {
  onButton(
      "G+", [this](ObjectRef button) { return press(button, true); }, kOwnPress);
  onButton(
      "Close", [this](ObjectRef button) { return press(button, false); }, kOwnPress);
  onBackKey([this] { leave(); }, kQuietAtOnce);
}

Routine scr_GoogleSignIn::press(ObjectRef button, bool signIn) {
  promptPunch(button);
  co_await seconds(kActAfter);
  // Only the sign-in button needs the network. When it is available, both buttons end in leave().
  if (signIn && !s_mainCamera::isInternetAvailable()) co_return co_await noConnection();
  leave();
}

void scr_GoogleSignIn::leave() {
  allow_click = false;
  // Coming from the power screen, the shop container is given this object and handles the way
  // back, so the prompt does not close itself.
  if (ShopDetails_Weapon::last_Screen == ShopRoute::PowerScreen) {
    shopContainer()->setActive(true);
    send(shopContainer(), "OnBackPress", object());
  } else {
    closePopup(object(), kSignInSlide);
  }
  giveBackTheMap();
}

Routine scr_GoogleSignIn::noConnection() {
  const auto note = createAlert<s_connectionError>();
  closePopup(object(), kSlide);
  co_await seconds(kSlide);
  // The note was created before the wait, so it is tested again in case it has gone in the
  // meantime.
  if (note) openPopup(note->object(), kSlide);
  giveBackTheMap();
}

scr_GPGSLogInFail::scr_GPGSLogInFail() {
  onButton("btn_ok", &scr_GPGSLogInFail::ok, Press{.wait = 0});
  onBackKey(&scr_GPGSLogInFail::ok, kQuietAtOnce);
}

void scr_GPGSLogInFail::onStart() {
  show("Note", "Login Has been Canceled");
  child("btn_ok")->sprite()->show("buy-btn");
}

void scr_GPGSLogInFail::ok() {
  giveBackTheMap();
  // Put off with a zero delay so that the object is not destroyed while its own handler is still
  // running.
  after(0, [this] { destroy(object()); });
}

k_GameCenterScreenScript::k_GameCenterScreenScript() {
  constexpr Press kNoEffect{.wait = 0, .lock = false, .punch = false, .sound = false};
  // Both buttons get an empty action with lock, punch and sound off, so a tap has no effect.
  for (const char* name : {"btnLogin", "btnClose"})
    onButton(
        name, [] {}, kNoEffect);
}

}  // namespace game
