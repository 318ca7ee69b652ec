/*
 * Takes a typed comment, posts it and closes, or stays open when there is nothing to send or no
 * connection. The text field's events drive two flags, IsEditingTextField and isKeyboardOpen,
 * which decide whether a back press ends the typing or closes the popup. All ways out meet in
 * onCloseCalled, which leaves differently in a level and over the menus.
 */
#include "game/menus/feedback_popup.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/prompt_handover.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/social/social_handler.h"

namespace game {

REGISTER_COMPONENT(s_feedbackpopup);

namespace {

constexpr std::string_view kField = "img-txtBG/Canvas/InputField";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr const char* kEditTimer = "disableEditing";

bool blank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == std::string_view::npos; }

}  // namespace

// Only leading white space goes: "  good game " is sent as "good game ". Text of nothing but white
// space becomes empty, which OnFeedbackClick refuses.
std::string s_feedbackpopup::commentOf(std::string_view typed) {
  const size_t first = typed.find_first_not_of(kWhiteSpace);
  return first == std::string_view::npos ? "" : std::string(typed.substr(first));
}

s_feedbackpopup::s_feedbackpopup() {
  rayLength = 10;
  // Send keeps the lock, so that OnFeedbackClick can refuse a comment and stay open; it tests the lock.
  onButton("btn_Feedback", &s_feedbackpopup::OnFeedbackClick, {.wait = 0.2f, .lock = false, .sound = false});
  onButton("btn_feedbackback", &s_feedbackpopup::closeByButton, {.wait = 0, .punch = false, .sound = false});
  onBackKey(&s_feedbackpopup::onBackKeyPressed, {.wait = 0, .lock = false, .punch = false, .sound = false});
}

void s_feedbackpopup::onCreate() {
  SubmissionText = child(kField)->get<TextField>();
  btndisable = child("btndisable");
  SubmissionText->changed.subscribe(this, [this](const std::string& text) { OnValueChange(text); });
  SubmissionText->editEnded.subscribe(this, [this](const std::string&) { OnEndEditTextField(); });
  start(settle());
}

void s_feedbackpopup::onEnable() {
  child("img-txtBG/Canvas")->setActive(true);
  SubmissionText = child(kField)->get<TextField>();
  SubmissionText->focus();
}

Routine s_feedbackpopup::settle() {
  co_await seconds(1);
  if (!inLevel()) s_menu_scroll::pop_up_Flag = true;
}

void s_feedbackpopup::OnValueChange(const std::string& text) {
  isKeyboardOpen = true;
  IsEditingTextField = true;
  btndisable->setActive(blank(text));
}

void s_feedbackpopup::OnEndEditTextField() {
  // Restarting the timer makes the half second count from the latest end of an edit.
  stop(kEditTimer);
  after(
      0.5, [this] { disableEditing(); }, kEditTimer);
}

void s_feedbackpopup::disableEditing() {
  IsEditingTextField = false;
  isKeyboardOpen = true;
}

// The first press after typing only puts the keyboard away, which ends the edit.
void s_feedbackpopup::onBackKeyPressed() {
  if (IsEditingTextField || isKeyboardOpen) {
    SubmissionText->endEdit();
    // Ending the edit can start this timer again through editEnded, so it is stopped afterwards.
    // Otherwise it would set isKeyboardOpen back to true, and the next back press would not close
    // the popup.
    stop(kEditTimer);
    IsEditingTextField = false;
    isKeyboardOpen = false;
    return;
  }
  allow_click = false;
  onCloseCalled();
}

void s_feedbackpopup::OnFeedbackClick() {
  if (!allow_click) return;
  const std::string comment = commentOf(SubmissionText->value());
  if (comment.empty()) return;
  // Tested before the lock is taken, so the popup keeps its text and the player can press send
  // again.
  if (!s_mainCamera::isInternetAvailable()) {
    sceneObject("menu/NoInternetAvailable")->setActiveWithDescendants(true);
    return;
  }
  // Locked before posting, so a second press can't send the same comment twice.
  allow_click = false;
  SocialHandler::CallCommnetFunc(comment);
  IsEditingTextField = false;
  onCloseCalled();
}

Routine s_feedbackpopup::closeByButton() {
  allow_click = false;
  co_await seconds(0.5);
  onCloseCalled();
}

void s_feedbackpopup::onCloseCalled() {
  child("img-txtBG")->setActive(false);
  // In a level the prompt hands over to what comes next, and the menu's pop_up_Flag is left
  // untouched.
  if (inLevel()) {
    return leavePromptInLevel(object(), kCloseOrdinary, 0.5f, kOpenOrdinary);
  }
  closePopup(object(), kCloseOrdinary);
  // Until it is gone.
  s_menu_scroll::pop_up_Flag = true;
}

// Ends the hold that settle and onCloseCalled put on the menus, however the popup was removed.
void s_feedbackpopup::onDestroy() {
  if (!inLevel()) s_menu_scroll::pop_up_Flag = false;
}

}  // namespace game
