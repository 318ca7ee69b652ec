/*
 * Puts a privacy panel over the menus and holds the menu scroller still while it is up. Each
 * button runs a routine: accepting starts the plugins and hides the panel, while the other two
 * open a page and then let the panel take taps again. onStart and onDisable form a pair, the
 * second giving back what the first switched off.
 */
#include "game/services/privacy_policy.h"

#include "game/menus/lab_map_scroll.h"
#include "game/services/consent_screens.h"
#include "game/shell/menu_hub.h"
#include "game/shell/preference.h"

namespace game {

REGISTER_COMPONENT(PrivacyPolicy);

namespace {

constexpr IntPreference UserPersonalizeExperience{"UserPersonalizeExperience"};  // nothing reads it
constexpr float kPanelRay = 10;
constexpr float kNarrowAspect = 1.5f;
constexpr float kNarrowTextScale = 0.85f;
// Wait, punch and sound are off because the routines below time their own pauses and play the
// sound themselves.
constexpr Press kPanelPress{.wait = 0, .punch = false, .sound = false};

Ref<s_menu_scroll> menuScroller() { return findFirst<s_menu_scroll>(); }

}  // namespace

PrivacyPolicy::PrivacyPolicy() {
  rayLength = kPanelRay;
  onButton("btn-accept", &PrivacyPolicy::OnAcceptPress, kPanelPress);
  onButton("btn-policy", &PrivacyPolicy::OnPrivacyPress, kPanelPress);
  onButton("btn-terms", &PrivacyPolicy::OnTermsOfServiceClicked, kPanelPress);
}

void PrivacyPolicy::onStart() {
  if (const auto scroller = menuScroller()) {
    // Lets onDisable tell a scroller that this panel switched off from one that turned up later.
    menuWasLive_ = true;
    scroller->setEnabled(false);
  }
  after(0.1f, [this] {
    // A 4:3 screen, at about 1.33, is shrunk; a 16:9 one, at about 1.78, is not. The details text
    // lies inside bg-text, so the two scales multiply and it ends at about 0.72 of its size.
    if (camera().screenAspect() >= kNarrowAspect) return;
    child("bg-text")->setLocalScale({kNarrowTextScale, kNarrowTextScale, 1});
    child("bg-text/txt-details")->setLocalScale({kNarrowTextScale, kNarrowTextScale, 1});
  });
}

void PrivacyPolicy::onDisable() {
  if (const auto scroller = menuScroller(); scroller && menuWasLive_) scroller->setEnabled(true);
}

// Its lock stays taken: the panel is done.
Routine PrivacyPolicy::OnAcceptPress() {
  UserPersonalizeExperience.set(1);
  menuHub()->InitPlugins();
  co_await seconds(0.3);
  playOwnSound(object());
  co_await seconds(0.3);
  owner().setActive(false);
}

Routine PrivacyPolicy::OnPrivacyPress() { return openAfterSound(""); }

Routine PrivacyPolicy::OnTermsOfServiceClicked() { return openAfterSound("#terms/"); }

Routine PrivacyPolicy::openAfterSound(std::string fragment) {
  co_await seconds(0.3);
  playOwnSound(object());
  co_await seconds(0.3);
  openPrivacyPage(fragment);
  co_await seconds(0.1);
  // Gives back the lock that the press took; without this the panel would take no further tap.
  allow_click = true;
}

}  // namespace game
