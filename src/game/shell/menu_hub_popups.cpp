// The popup presenter. Opens and closes may overlap, so each step reads the latest slide time afresh.

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/menus/settings_popup.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/markers.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/ui/buttons.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

constexpr float kViewCenterY = 0.15f;
constexpr float kSheetFadeOut = 0.5f;
// Slightly longer than kSheetFadeOut, so a sheet is switched off only after its fade has ended.
constexpr float kSheetGone = 0.55f;

bool soundIsOn() { return s_SettingScreen::sound_status == 1; }

// This only starts the fade. The sheet stays active, so the closing routines wait kSheetGone and
// then switch it off themselves.
void fadeSheetOut(ObjectRef sheet) {
  showSheet(sheet);
  fadeTo(sheet, 0, linear(kSheetFadeOut));
}

// A popup that carries s_doNotDestroy is kept for its next opening. Destroying a page of the shop
// also switches off the shop container around it.
void parkOrDestroy(ObjectRef popup) {
  if (popup->get<s_doNotDestroy>()) return parkPopup(popup);
  if (popup->parent() == shopContainer()) shopContainer()->setActive(false);
  destroy(popup);
}

}  // namespace

// A time of 0 counts as ordinary. With other times the shared sheet is left alone, and OpenPopUps
// leaves the music alone too.
bool s_touch_handler::opensOrdinarily() const { return openTime_ == 0 || openTime_ == kOpenOrdinary; }

bool s_touch_handler::closesOrdinarily() const { return closeTime_ == 0 || closeTime_ == kCloseOrdinary; }

void s_touch_handler::slideIn(ObjectRef popup, float y) const {
  popup->setXY({kOffRight, y});
  // The slide takes 0.25 seconds less than the open time. The lower bound of 0 keeps short times,
  // including an open time of 0, from giving a negative duration.
  moveTo(popup, {.x = 0}, linear(std::max(0.0f, openTime_ - 0.25f)));
  mainCamera()->audio()->volume = 1;
  playSound("PopupScreen");
}

void s_touch_handler::slideOut(ObjectRef popup) const {
  moveTo(popup, {.x = kOffLeft}, linear(std::max(0.0f, closeTime_ - 0.1f)));
}

Routine s_touch_handler::OpenPopUps(Slide slide) {
  const ObjectRef popup = slide.popup;
  openTime_ = slide.time;
  if (!inLevel()) s_menu_scroll::pop_up_Flag = true;
  slideIn(popup, 0);
  if (popup->name() == kPowerScreenName) s_levelPower::level_power_flag = true;
  // With sound on, the backdrop comes 0.2 seconds later and the whole opening takes 0.4 seconds
  // instead of 0.2.
  if (soundIsOn()) co_await seconds(0.2);

  if (opensOrdinarily()) {
    showSheet(backdrop(), 1, kOpenOrdinary);
    suspendMusic();
  }
  co_await seconds(0.2);

  if (inLevel() && soundIsOn()) muteLevel();
  openTime_ = kOpenOrdinary;
}

Routine s_touch_handler::ClosePopUps(Slide slide) {
  const ObjectRef popup = slide.popup;
  closeTime_ = slide.time;
  slideOut(popup);
  if (!inLevel()) s_menu_scroll::pop_up_Flag = false;

  if (closesOrdinarily()) {
    // That one is opened from the settings, which still need the backdrop.
    const bool takesBackdrop = !popup || popup->name() != "GDPR_PersonalizedOnOFF";
    if (takesBackdrop) {
      backdrop()->setLocalPosition({0, 0, -4.7f});
      fadeSheetOut(backdrop());
    }
    co_await seconds(kSheetGone);
    resumeMusic();
    if (takesBackdrop) backdrop()->setActive(false);
  } else {
    co_await seconds(0.5);
  }

  // A screen that was opened again meanwhile has slid back in from the right, and stays.
  const bool reopened = popup && popup->position().x > kOffLeft + 1;
  // The reference is tested after the wait, as the popup may have gone by then. The margin of one
  // unit above treats a popup resting at or near kOffLeft as closed.
  if (popup && !reopened) parkOrDestroy(popup);
  if (inLevel() && closeTime_ == kCloseOrdinary && soundIsOn()) unmuteLevel();
  closeTime_ = kCloseOrdinary;
}

void s_touch_handler::OpenFbPopUp(Slide slide) {
  const ObjectRef screen = slide.popup;
  openTime_ = slide.time;
  slideIn(screen, kViewCenterY);
  // Back presses stay blocked and increase_count stays 0 until CloseFbPopUp restores both, so each
  // opening needs its close.
  allow_backPress = false;
  s_mainCamera::increase_count = 0;
  s_menu_scroll::pop_up_Flag = true;

  socialBackdrop()->setLocalPosition({0, 0, screen->name() == "FB_LoginPage" ? -8.8f : -6.7f});
  if (opensOrdinarily()) {
    if (!inLevel()) s_menu_scroll::do_click = 1;
    showSheet(socialBackdrop(), 1, kOpenOrdinary);
  }
  if (!inLevel()) suspendMusic();
  openTime_ = kOpenOrdinary;

  const ObjectRef ownSheet = screen->findChild("FB_Black_bg");
  // The instant fade sets a known start; without it the 0.3 second fade would begin from whatever
  // opacity the screen's last use left.
  fadeTo(ownSheet, 0, {.time = 0});
  fadeTo(ownSheet, 1, {.time = 0.3f});
}

// The screen stays where the slide leaves it.
Routine s_touch_handler::CloseFbPopUp(Slide slide) {
  const ObjectRef screen = slide.popup;
  closeTime_ = slide.time;
  fadeTo(screen->findChild("FB_Black_bg"), 0, {.time = 0.3f});
  slideOut(screen);
  s_mainCamera::increase_count = 1;
  s_menu_scroll::pop_up_Flag = false;

  if (closesOrdinarily()) {
    if (!inLevel()) s_menu_scroll::do_click = 0;
    fadeSheetOut(socialBackdrop());
    co_await seconds(kSheetGone);
    socialBackdrop()->setActive(false);
  }

  // After a close that is not ordinary this is reached without a wait, while the screen may still
  // be sliding out.
  if (!inLevel()) resumeMusic();
  allow_backPress = true;
  closeTime_ = kCloseOrdinary;
}

}  // namespace game
