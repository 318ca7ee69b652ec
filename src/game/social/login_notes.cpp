/*
 * Shows the login-failed note and the posting prompt, moves the parts of the login page, and
 * resets the map's flags when a social screen goes. Both notes raise pop_up_Flag and do_click in
 * s_menu_scroll while they are open. These flags are static and shared with the map, so each way
 * out has to put them back. The notes also share one backdrop, whose depth depends on whether the
 * login page lies beneath.
 */
#include "game/social/login_notes.h"

#include "game/menus/lab_map_scroll.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kBehindNote = -9.2f;
constexpr float kBehindLoginPage = -8.8f;
constexpr float kNoteSlide = 0.7f;
constexpr float kArmDelay = 0.2f;

bool loginPageOpen() { return bool(find("FB_LoginPage")); }

// A lab-pass popup that asked for the login takes taps again.
void rearmLabPass() {
  const ObjectRef freeGems = find("labPass_pop_up_free_gems(Clone)");
  sendOptional(freeGems ? freeGems : find("labPass_pop_up_New(Clone)"), "setBool");
}

}  // namespace

REGISTER_COMPONENT(s_loginFailed);
REGISTER_COMPONENT(s_authorize_popup);
REGISTER_COMPONENT(k_FacebookScreenScript);
REGISTER_COMPONENT(s_facebookClose);

s_loginFailed::s_loginFailed() {
  allow_click = false;
  onButton("btn_ok", &s_loginFailed::close, Press{.wait = 0});
  onBackKey(&s_loginFailed::close, kQuietAtOnce);
}

void s_loginFailed::onStart() { start(appear()); }

Routine s_loginFailed::appear() {
  // Cleared in onDisable rather than in close(), so it falls however the note goes.
  h_FBLoadData::isLoginFailedCalled = true;
  s_menu_scroll::do_click = 1;
  s_menu_scroll::pop_up_Flag = true;
  if (loginPageOpen()) s_touch_handler::allow_backPress = true;
  show("Note!", fbModule::userLoggedIn()
                    ? "Unable to Connect,\nplease try again in a few minutes!"
                    : "Unable to login to Facebook,\nplease try again in a few minutes!");
  child("btn_ok")->sprite()->show("buy-btn");
  const ObjectRef sheet = socialBackdrop();
  showSheet(sheet);
  sheet->setLocalZ(kBehindNote);
  // Taps count only after this delay, so the tap that led here does not also close the note.
  co_await seconds(kArmDelay);
  allow_click = true;
}

Routine s_loginFailed::close() {
  co_await seconds(0.5);
  s_mainCamera::increase_count = 1;
  s_menu_scroll::pop_up_Flag = false;
  if (!inLevel()) s_menu_scroll::do_click = 0;
  moveTo(object(), {.x = kOffLeft}, linear(kNoteSlide));
  co_await seconds(0.55);
  const ObjectRef sheet = socialBackdrop();
  if (loginPageOpen()) {
    // The login page still needs the sheet, so it only moves back behind that page. Without the
    // page it fades out and is switched off.
    sheet->setLocalZ(kBehindLoginPage);
  } else {
    showSheet(sheet);
    fadeTo(sheet, 0, linear(0.5f));
    // Slightly longer than the half-second fade, so the sheet is switched off once it is
    // invisible.
    co_await seconds(0.55);
    sheet->setActive(false);
  }
  rearmLabPass();
  s_menu_scroll::do_click = 0;
  // The older lab-pass popup may still be open beneath, and then the map must stay blocked.
  s_menu_scroll::pop_up_Flag = bool(find("labPass_pop_up(Clone)"));
  s_touch_handler::allow_backPress = !loginPageOpen();
  destroy(object());
}

void s_loginFailed::onDisable() { h_FBLoadData::isLoginFailedCalled = false; }

s_authorize_popup::s_authorize_popup() {
  // The press itself waits for nothing because answer() does: 0.2 + 0.3 for yes and 0.5 + 0 for
  // no, half a second either way.
  onButton(
      "btn_yes", [this] { return answer(0.2f, 0.3f); }, Press{.wait = 0});
  onButton(
      "btn_no", [this] { return answer(0.5f, 0); }, Press{.wait = 0});
  onBackKey(&s_authorize_popup::close, kQuietAtOnce);
}

void s_authorize_popup::onStart() {
  s_menu_scroll::pop_up_Flag = true;
  s_menu_scroll::do_click = 1;
  show(
      "Note!",
      "Grimsprawl Would Like To Post On Your\nBehalf On Facebook. Select 'Yes'\nSo Your Friends Can See Your "
      "Level Progress.");
  offer({"btn_yes", "YES", "buy-btn", 1.3f}, {"btn_no", "NO", "buy-btn", -1.3f});
  for (const char* name : {"btn_yes", "btn_no"}) child(name)->setLocalY(-1.89f);
  child("btn_no")->setLocalZ(-1);
}

// The popup's own sound is the click; the press is the Popup's. The answer changes nothing but the prompt.
Routine s_authorize_popup::answer(float firstWait, float secondWait) {
  co_await seconds(firstWait + secondWait);
  co_await close();
}

Routine s_authorize_popup::close() {
  // Over the level-complete panel, the panel and its share badge get their taps back. The route is
  // cleared afterwards, so that a later prompt does not take this branch.
  if (h_FBLoadData::FB_lastScreen == "levelComplete") {
    const ObjectRef panel = sceneObject("menu")->findChild("level_completed");
    sendOptional(panel, "setBool");
    if (const ObjectRef badge = panel ? panel->findChild("FB_Share_Score") : ObjectRef()) {
      if (const auto collider = badge->collider()) collider->setEnabled(true);
    }
    h_FBLoadData::FB_lastScreen.clear();
    socialBackdrop()->setLocalPosition({0, 0, kBehindLoginPage});
    socialBackdrop()->setActive(false);
    closePopup(object(), kStacked);
  } else {
    closePopup(object(), kCloseOrdinary);
  }
  co_await seconds(0.2);
  s_menu_scroll::pop_up_Flag = false;
  s_menu_scroll::do_click = 0;
}

// Covers both branches of close(), of which only the first switches the backdrop off itself.
void s_authorize_popup::onDisable() { socialBackdrop()->setActive(false); }

void k_FacebookScreenScript::onStart() { start(settle()); }

Routine k_FacebookScreenScript::settle() {
  // Arrow and rays are optional; a login page without them skips the motion.
  if (const ObjectRef arrow = owner().findChild("btnFbLogin/arrow")) {
    moveBy(arrow, {-0.4f, 0, 0}, {.time = 0.8f, .ease = Ease::Linear, .loop = Loop::PingPong, .local = true});
  }
  if (const ObjectRef rays = owner().findChild("btnFbLogin/imageGems/iamgeRays")) {
    // Two full turns in six seconds, or 120 degrees a second.
    rotateBy(rays, -720, {.time = 6, .ease = Ease::Linear, .loop = Loop::Repeat});
  }
  co_await seconds(0.5);
  owner().setLocalZ(-9);
}

void s_facebookClose::onDestroy() {
  // Done on destruction, so the map is freed whichever way the screen was closed.
  s_menu_scroll::pop_up_Flag = false;
  s_menu_scroll::do_click = 0;
}

}  // namespace game
