/*
 * Shows a note chosen by unit, slides it in over a dark sheet, and slides it out again when it is
 * answered. unit and location must be set before onStart, which reads both: unit picks the text
 * and buttons, and a location that is not empty makes the note freeze the level. closeNote gives
 * control back to the level or the menu beneath, while buyMore passes the player on to the shop;
 * either way the note destroys itself after a delay. shopController is a separate small helper
 * that hides one part of a page.
 */
#include "game/shops/not_enough_note.h"

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/player_segment.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_notEnoughNote);
REGISTER_COMPONENT(shopController);

namespace {

constexpr Vec3 kEntry{kOffRight, 0.15f, -7};
constexpr float kNoteZ = -9;
constexpr float kSheetZ = -8.75f;
constexpr float kSlide = 0.25f;
constexpr float kSheetFade = 0.3f;
constexpr float kAfterSlide = 0.3f;
constexpr float kBeforeRemoval = 0.7f;
constexpr float kYesX = 1.78f;
constexpr float kNoX = -1.97f;
constexpr float kShortMessageSpacing = -0.05f;
constexpr float kSmallMessage = 0.45f;

struct NoteText {
  std::string_view unit;
  std::string_view title;
  std::string_view message;
};

// Found by the exact unit. Coins and gems are not listed, because layOut builds their text from
// the unit itself.
const NoteText kNotes[] = {
    {"lockedPower", "Oops!", "Please Beat Additional Levels\nTo Unlock Boosts."},
    {"zombiePack", "Oops!", "Please Beat Additional Levels\nTo Unlock Zombie Pack."},
    {"TTRAlert", "Alert!",
     " You've Already Killed One Zombie\nInto This Weapon. So You Can't Use\n'Tap To Remove' Power For It."},
    {"Help", "Oops!", "Once Boost Powers Unlocked, Come Back\nFor Additional Helpful Information."},
    {"GPGSSignIn", "Login Successfully", "You've Successfully Logged Into Google+."},
    {"GPGSSignInError", "Note!",
     "Unable to login to Google play game\n service, please try again in a \n few minutes!"},
    {"GPGSError", "Note!",
     "If you can't connect after a few minutes.\nPlease check if Google Play Service is installed\nin your "
     "device "
     "by clicking on 'Settings' & 'App'!"},
    {"GPGSSignOut", "Logged Out", "Log Back Into Google+\nAt Any Time."},
};

}  // namespace

s_notEnoughNote::s_notEnoughNote() {
  // Nothing is taken until the note has laid itself out.
  allow_click = false;
  onButton("btn_yes", &s_notEnoughNote::buyMore);
  onButton("btn_no", &s_notEnoughNote::closeNote);
  onButton("btn_ok", &s_notEnoughNote::closeNote);
  onBackKey(&s_notEnoughNote::closeNote, kQuietAtOnce);
}

void s_notEnoughNote::onStart() {
  if (inLevel()) scr_CannonMove::allowCannonMove = 0;
  // It covers the menus, which must leave the back key to it.
  if (!inLevel()) s_menu_scroll::pop_up_Flag = true;
  FB_Black = socialBackdrop();
  if (duringLevel()) {
    freezeBodies();
    scr_CannonMove::allowTouch = 0;
    scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  }
  // Comes before showSheet, because for some notes layOut first puts away a sheet that a loading
  // screen left open.
  layOut();
  stopTweens(object());
  owner().setPosition(kEntry);
  moveTo(object(), {.x = 0}, linear(kSlide));
  // The clip is swapped for the opening sound only, then set to the button sound for the presses
  // that follow.
  owner().audio()->clip = "PopupScreen";
  playOwnSound(object());
  owner().audio()->clip = "MainButton";
  showSheet(FB_Black, 1, kSheetFade);
  FB_Black->setLocalPosition({0, 0, kSheetZ});
  owner().setZ(kNoteZ);
  // Last, so that no button answers before the text, the buttons and the sheet are set.
  allow_click = true;
}

void s_notEnoughNote::layOut() {
  const ObjectRef message = child("message_text");
  // Its lines are broken where they should be; a long one shrinks rather than wraps.
  message->text()->wrap = false;
  if (isShortage()) {
    show("Note!",
         fmt::format("You Don't Have Enough {0}!\nDo You Want To Buy More {0}\nFrom Our Shop?", unit));
    message->text()->lineSpacing += kShortMessageSpacing;
    // Read before offer is called, so that NO stands at the height btn_ok has in the template.
    const float y = child("btn_ok")->localPosition().y;
    offer({"btn_yes", "YES", "buy-btn", kYesX}, {"btn_no", "NO", "red-btn", kNoX});
    child("btn_no")->setLocalPosition({kNoX, y, -1});
    return;
  }
  const auto note = std::ranges::find(kNotes, unit, &NoteText::unit);
  // A unit that is not in the table leaves the title and message as the template has them, and
  // only the button is labelled.
  if (note != std::end(kNotes))
    show(std::string(note->title), std::string(note->message));
  else
    setText(child("btn_ok")->childAt(0), "OK");
  child("btn_ok")->sprite()->show("buy-btn");
  if (unit == "GPGSError" || unit == "GPGSSignInError")
    message->setLocalScale({kSmallMessage, kSmallMessage, 1});
  // Covers every sign-in note: the sign-in attempt is over, so its pressed flag is reset and its
  // loading screen removed.
  if (unit.starts_with("GPGS")) {
    s_mainCamera::google_btn_pressed = 0;
    if (const ObjectRef loading = find("FB_Loading(Clone)")) {
      destroy(loading);
      if (FB_Black->active()) {
        FB_Black->setLocalPosition({0, 0, -8.8f});
        FB_Black->setActive(false);
      }
    }
  }
}

void s_notEnoughNote::slideOut() {
  moveTo(object(), {.x = kOffLeft}, linear(kSlide));
  // The sheet turns clear at once but remains active; closeNote and buyMore switch it off after
  // their waits.
  FB_Black->sprite()->color.a = 0;
}

Routine s_notEnoughNote::closeNote() {
  slideOut();
  if (duringLevel()) {
    // As the shop's way back with no target would: the level goes on, or is lost if it was meanwhile.
    ShopDetails_Weapon::last_Screen = ShopRoute::None;
    closePopup(object(), kCloseOrdinary);
    // The level may have been lost while the note was up, in which case the failure screen opens
    // instead of play going on.
    if (scr_MC_Play::levelLost()) {
      instantiate("prefab/level_failed");
    } else {
      resumeLevel();
    }
  } else if (const ObjectRef power = find(kPowerScreenName)) {
    send(power, "showData");
  }
  // Slightly longer than the slide of 0.25 seconds, so the note is off the screen before input
  // returns.
  co_await seconds(kAfterSlide);
  FB_Black->setActive(false);
  scr_CannonMove::allowCannonMove = 1;
  co_await handInputBack();
}

Routine s_notEnoughNote::handInputBack() {
  // Scheduled rather than awaited, so the screen beneath gets its input back now and the note goes
  // 0.7 seconds later.
  after(kBeforeRemoval, [this] { destroy(object()); });
  // Only the first screen that matches is released, with the settings tried first. The level grid
  // is left alone while the power screen is open over it.
  if (const ObjectRef settings = find("SettingScreen(Clone)")) {
    send(settings, "setBool");
  } else if (labMapScreen()->active()) {
    refreshLabMap();
    s_menu_scroll::release();
  } else if (levelGridScreen()->active() && !find(kPowerScreenName)) {
    s_level_lock::level_flag = true;
    s_menu_scroll::release();
  }
  co_return;
}

Routine s_notEnoughNote::buyMore() {
  slideOut();
  prefs::shopVisit_Type.set("defined");
  ++s_userCategory::record().very_interested;
  // YES is offered only for a shortage, so a unit that is not "Coins" is "Gems".
  const bool coins = unit == "Coins";
  // During a level the shop opens on the spot and the level is not resumed here; that is left to
  // the shop's way back, for which the route is None. Outside a level the power screen slides away
  // first, and the route brings the player back to it.
  if (duringLevel()) {
    shopContainer()->setActive(true);
    ShopDetails_Weapon::last_Screen = ShopRoute::None;
    send(shopContainer(), "LoadCoinData", ShopOpening{coins ? kCoinsPage : kGemsPage});
    co_await seconds(0.5f + kBeforeRemoval);
  } else {
    ShopDetails_Weapon::last_Screen = ShopRoute::PowerScreen;
    moveTo(powerScreen(), {.x = kOffLeft},
           {.time = kAfterSlide, .ease = Ease::Linear, .name = "power_slide"});
    send(mainCamera(), coins ? "OutOfCoins" : "OutOfGems", kStacked);
    co_await seconds(kAfterSlide + kBeforeRemoval);
  }
  FB_Black->setActive(false);
  // Last, because this routine runs on the note itself.
  destroy(object());
}

void shopController::load(const Fields& fields) { fields.read("TxtDisplay", TxtDisplay); }

void shopController::onStart() {
  // With an empty path nothing is hidden.
  if (!TxtDisplay.empty()) child(TxtDisplay)->setActive(false);
}

}  // namespace game
