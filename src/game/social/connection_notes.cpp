/*
 * Shows the "no connection" note in two forms, with the same title, message and OK sprite, and
 * with OK and the back key leading to one handler in each. The first stands in for another popup:
 * openInstead records that popup's name, and the tap handler uses the name to bring it back. The
 * second stands alone: its tap tells the menu and then removes the note.
 */
#include "game/menus/lab_map_scroll.h"
#include "game/shell/menu_hub.h"
#include "game/social/login_notes.h"
#include "game/ui/alert.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

constexpr std::string_view kTitle = "Connection Error!";
constexpr std::string_view kMessage = "There Is A Problem Connectiong\n To The Internet.";
constexpr float kNoteSlide = 0.3f;
constexpr float kLeaveTo = -25;

}  // namespace

REGISTER_COMPONENT(s_FBConnectionError);
REGISTER_COMPONENT(s_FBconnectionPopup);

s_FBConnectionError::s_FBConnectionError() {
  tapPhase = TouchPhase::Began;  // OK answers as soon as it is touched
  onButton("btn_ok", &s_FBConnectionError::touch_handler, Press{.wait = 0});
  onBackKey(&s_FBConnectionError::touch_handler, kQuietAtOnce);
}

void s_FBConnectionError::onStart() {
  show(std::string(kTitle), std::string(kMessage));
  child("btn_ok")->sprite()->show("buy-btn");
  moveTo(object(), {.x = 0}, linear(kNoteSlide));
}

void s_FBConnectionError::openInstead(ObjectRef popup, std::string returnTo) {
  // Recorded before the alert opens, because touch_handler chooses what to reopen by this string.
  lastPopUp = std::move(returnTo);
  closePopup(popup, kStacked);
  openAlert<s_FBConnectionError>(kStacked);
}

Routine s_FBConnectionError::touch_handler() {
  co_await seconds(0.5);
  if (lastPopUp != "FBoutOfEnergy" && lastPopUp != "allLevelComplete") co_return;
  closePopup(object(), kStacked);
  // The closing takes kStacked seconds, so the returning popup starts only once this one has gone.
  co_await seconds(kStacked);
  if (lastPopUp == "FBoutOfEnergy") {
    openPopup("prefab/energy_pop_up", kStacked);
  } else if (const ObjectRef panel = find("allLevelComplete(Clone)")) {
    openPopup(panel, kStacked);
    send(panel, "setBool");
  }
}

s_FBconnectionPopup::s_FBconnectionPopup() {
  tapPhase = TouchPhase::Began;
  allow_click = false;
  onButton("btn_ok", &s_FBconnectionPopup::touch_handler, Press{.wait = 0});
  onBackKey(&s_FBconnectionPopup::touch_handler, kQuietAtOnce);
}

void s_FBconnectionPopup::onStart() {
  show(std::string(kTitle), std::string(kMessage));
  child("btn_ok")->sprite()->show("buy-btn");
  allow_click = true;
}

Routine s_FBconnectionPopup::touch_handler() {
  co_await seconds(0.5);
  moveTo(object(), {.x = kLeaveTo}, linear(0.25f));
  send(sceneObject("menu"), "OnConnectionError");
  // Half a second outlasts the 0.25 s slide, so the note has finished moving before it is
  // destroyed.
  co_await seconds(0.5);
  destroy(object());
}

}  // namespace game
