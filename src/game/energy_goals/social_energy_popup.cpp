/*
 * Offers a full energy refill for gems beside a login to one of two services. On start becomeReady
 * either closes at once because the energy is full, or picks the login and names its button, and
 * that name decides which handler a press reaches. The purchase pays and fills here, while the
 * social login only notes where to return and hands over to the menu. The ways out go through
 * close(), which relies on the lastScreen copied in becomeReady.
 */
#include "game/energy_goals/social_energy_popup.h"

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/energy_prefs.h"
#include "game/energy_goals/energy_refill.h"
#include "game/services/video_offer.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/social/login_notes.h"
#include "game/social/social_data.h"
#include "game/social/social_prefs.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_fb_energy_popup);

namespace {

constexpr float kMenuWait = 0.5f;
constexpr float kLoginSlide = 0.5f;
constexpr std::string_view kLoggedIn = "logged_in";

}  // namespace

s_fb_energy_popup::s_fb_energy_popup() {
  onButton("btn_back", &s_fb_energy_popup::back);
  // The games-service login has no road of its own, so it is a way out like the back button.
  onButton("btn_google", &s_fb_energy_popup::back);
  onButton("btn_purchase", &s_fb_energy_popup::purchase);
  onButton("btn_fb", &s_fb_energy_popup::logIn);
  onBackKey(&s_fb_energy_popup::close, kQuietAtOnce);
}

void s_fb_energy_popup::onStart() {
  // Presses stay locked until becomeReady has chosen the offer and the price.
  allow_click = false;
  start(becomeReady());
}

Routine s_fb_energy_popup::becomeReady() {
  required_gems = prefs::energyGems.get();
  if (energyIsFull()) {
    owner().setLocalPosition({kOffLeft, 0, 0});
    // Copied before closing, because close() passes this copy on.
    lastScreen = s_energy_pop_up::lastScreen;
    co_await close();
    co_return;
  }
  lastScreen = s_energy_pop_up::lastScreen;
  setNumber(child("btn_purchase/price"), required_gems);
  const std::string prompt = "Refill Your Energy Now, Instead of Waiting!\n";
  // The social login comes first, while it has neither succeeded nor been shown. If both were
  // already offered, showedContent stays kNothing and the button keeps its template name.
  if (prefs::FBLoginSucFirst.get() == 0 && prefs::fb_once_showed.get() == 0) {
    showedContent = kSocialLogin;
    prefs::fb_once_showed.set(prefs::gameLoadCount.get());
    offerLogin("title_aniamtion_gpgs", "facebook-connect", "btn_fb", prompt + "Login To Facebook.");
  } else if (prefs::GPGS_status.get().empty()) {
    showedContent = kGamesLogin;
    // Written when the offer is shown, not when a login succeeds, so the check for an empty status
    // fails at the next opening.
    prefs::GPGS_status.set(std::string(kLoggedIn));
    offerLogin("title_aniamtion_fb", "gpgs-connect", "btn_google",
               prompt + "Login To Google Game Play Services.");
  }
  allow_click = true;
}

// Turns the one login button into that of the chosen service. showedContent has to be set before
// the call, because the label depends on it.
void s_fb_energy_popup::offerLogin(std::string_view hiddenTitle, std::string_view sprite, std::string name,
                                   std::string message) {
  child(hiddenTitle)->setActive(false);
  const ObjectRef login = child("btn_login");
  login->sprite()->show(sprite);
  // The handlers are registered under "btn_fb" and "btn_google", so the button answers only after
  // this renaming.
  login->setName(std::move(name));
  if (showedContent == kGamesLogin) setText(login->childAt(0), "Login");
  setText(child("messge_text"), std::move(message));
}

Routine s_fb_energy_popup::back() {
  if (showedContent == kGamesLogin) prefs::GPGS_status.set(std::string(kLoggedIn));
  if (showedContent == kSocialLogin) prefs::fb_once_showed.set(prefs::gameLoadCount.get());
  co_await close();
}

Routine s_fb_energy_popup::purchase() {
  if (!canAfford(Currency::Gems, required_gems)) {
    // Put back into the energy popup's own field before leaving for the shop, as this class works
    // on a copy.
    s_energy_pop_up::lastScreen = lastScreen;
    co_return co_await sendShortToShop(object(), Currency::Gems, "defined");
  }
  changeBalance(Currency::Gems, -required_gems);
  fillEnergy();
  co_await showRefilled(object());
}

Routine s_fb_energy_popup::logIn() {
  if (!s_mainCamera::isInternetAvailable()) {
    s_FBConnectionError::openInstead(object(), "FBoutOfEnergy");
    co_return;
  }
  // The return screen and the reason are stored before the message goes out, so that they are in
  // place when the menu handles it.
  prefs::NoEnergyLastScreen.set(std::string(storedName(lastScreen)));
  h_FBLoadData::FB_lastScreen = "NoLeftEnergy";
  sendOptional(sceneObject("menu"), "FB_Ask_For_Energy");
  if (find("FB_LoginPage")) closePopup(object(), kLoginSlide);
  allow_click = true;
}

Routine s_fb_energy_popup::close() { co_await closeEnergyPopup(object(), &lastScreen, kMenuWait); }

}  // namespace game
