/*
 * Shows the closing popup of the seasonal levels and the note that replaces it when the store
 * can't be reached. Rating opens the review page and then leaves by the same routine as Continue,
 * back to the lab map. Without a connection or a store the popup closes, the note opens, and
 * dismissing the note creates the completion popup anew. The steps that follow a closed popup run
 * on the menu hub.
 */
#include "game/menus/seasonal_completed.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"
#include "game/ui/store_links.h"

namespace game {

REGISTER_COMPONENT(s_halloweenCompleted);
REGISTER_COMPONENT(s_halloweenConnectionError);

namespace {

constexpr float kSlide = 0.3f;
constexpr float kMessageSize = 0.38f;  // its first line unbroken
// The plain alert is cut for one-word titles and labels; these two words want the room of a wider one.
constexpr Vec2 kRibbonSize{8.4f, 1.1f};
constexpr float kTitleWidth = 6.6f;
constexpr Vec2 kButtonSize{3.7f, 1.1f};
constexpr float kLabelWidth = 3.2f;
constexpr std::string_view kNoteTemplate = "prefab/halloweenConnectionError";

Routine backToLabMap() {
  co_await seconds(0.5);
  enterMenus();
  send(mainCamera(), "onlevelComplete");
}

Routine openConnectionNote() {
  const ObjectRef note = instantiate(kNoteTemplate);
  co_await seconds(0.2);
  // The template may fail to instantiate, or the note may be gone after the wait.
  if (note) openPopup(note, kStacked);
}

}  // namespace

void openSeasonalCompleted() {
  if (const auto popup = createAlert<s_halloweenCompleted>()) popup->owner().setName("halloweenCompleted");
}

s_halloweenCompleted::s_halloweenCompleted() {
  allow_click = false;  // until its texts are set
  onButton("btn_rate", &s_halloweenCompleted::rate);
  onButton("btn_continue", &s_halloweenCompleted::onNoClick);
  onBackKey(&s_halloweenCompleted::onNoClick, kQuietAtOnce);
}

void s_halloweenCompleted::onStart() { start(appear()); }

// Builds the alert while taps are refused. show() and offer() lay it out first, and the sizes set
// after them override the plain alert's.
Routine s_halloweenCompleted::appear() {
  co_await seconds(0.2);
  show("Bonus Halloween Levels Completed!",
       "Be Sure To Review The Game &  Let If You\nLiked The Bonus Levels.");
  offer({"btn_rate", "Rate Us", "blue-btn", 2.18f}, {"btn_continue", "Continue Playing", "blue-btn", -2.06f});
  child("message_text")->text()->size = kMessageSize;
  const ObjectRef rate = child("btn_rate");
  // Takes its height from the other button, so the two stay level wherever offer() put them.
  child("btn_continue")->setLocalPosition({-2.06f, rate->localPosition().y, -1});
  child("ribbon")->sprite()->size = kRibbonSize;
  child("title_text")->text()->box.x = kTitleWidth;
  for (const char* button : {"btn_rate", "btn_continue"}) {
    child(button)->sprite()->size = kButtonSize;
    child(button)->childAt(0)->text()->box.x = kLabelWidth;
  }
  moveTo(object(), {.x = 0}, linear(kSlide));
  allow_click = true;
}

Routine s_halloweenCompleted::rate() {
  // Nothing is stored on this path, so DoneReview stays as it was and the player can try again.
  if (!s_mainCamera::isInternetAvailable() || storeMissing(SocialHandler::RateUrl)) {
    closePopup(object(), kStacked);
    menuHub()->start(openConnectionNote());
    co_return;
  }
  s_mainCamera::increase_count = 0;
  menuHub()->OpenApplicationReviewPageNew();
  prefs::DoneReview.set(1);
  // Goes on as Continue does, including its half-second wait, the release of the click lock and
  // the return to the map.
  co_await onNoClick();
}

Routine s_halloweenCompleted::onNoClick() {
  co_await seconds(0.5);
  // Both are freed before closing, so the menus are not left locked once the popup is gone.
  s_menu_scroll::pop_up_Flag = false;
  s_menu_scroll::do_click = 0;
  closePopup(object(), kCloseOrdinary);
  // The hub outlives this popup, which is gone before the map is shown.
  menuHub()->start(backToLabMap());
}

s_halloweenConnectionError::s_halloweenConnectionError() {
  onButton("btn_ok", &s_halloweenConnectionError::returnToCompletion);
  onBackKey(&s_halloweenConnectionError::returnToCompletion, kQuietAtOnce);
}

void s_halloweenConnectionError::onCreate() {
  const auto [title, message] = connectionNoteText();
  show(title, message);
  child("btn_ok")->sprite()->show("buy-btn");
}

void s_halloweenConnectionError::returnToCompletion() {
  moveTo(object(), {.x = kOffLeft}, linear(kSlide));
  openSeasonalCompleted();
  // Waits longer than the 0.3 s slide, so the note leaves the screen before it is destroyed, while
  // the new completion popup is already on its way in.
  after(0.5, [this] { destroy(object()); });
}

}  // namespace game
