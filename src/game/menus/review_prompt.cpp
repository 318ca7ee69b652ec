/*
 * Handles the three answers to the rating prompt, each of which splits on whether a level is being
 * played. In a level the prompt hands over through leavePromptInLevel(), except on No, which leads
 * to the feedback popup in both cases. Over the menus it holds pop_up_Flag from onCreate() until
 * onDestroy(). Whatever must happen after the prompt has closed runs on the menu hub.
 */
#include "game/menus/review_prompt.h"

#include "game/menus/connection_error.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/prompt_handover.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"
#include "game/ui/store_links.h"

namespace game {

REGISTER_COMPONENT(s_reviewGame);

namespace {

constexpr std::string_view kFeedbackTemplate = "prefab/p_feedbackPopup";

Routine openFeedback() {
  co_await seconds(kStacked);
  openPopup(kFeedbackTemplate, kStacked);
}

// Once the prompt is gone.
Routine noteOverMenu() {
  co_await seconds(kCloseOrdinary);
  openConnectionNoteOverMenu();
}

}  // namespace

s_reviewGame::s_reviewGame() {
  rayLength = 10;
  onButton("btn_yes", &s_reviewGame::rate, {.wait = 0});
  onButton("btn_no", &s_reviewGame::decline, {.wait = 0});
  onBackKey(&s_reviewGame::onBackPress, kQuietAtOnce);
}

void s_reviewGame::onCreate() {
  if (!inLevel()) s_menu_scroll::pop_up_Flag = true;
}

// Stored before the page opens, which may fail: the prompt is not shown again either way.
Routine s_reviewGame::rate() {
  prefs::DoneReview.set(1);
  co_await seconds(0.5);
  s_mainCamera::increase_count = 0;
  // False in a level, where the hand-over decides what opens next and no note is shown.
  const bool noStore = !inLevel() && storeMissing(SocialHandler::RateUrl);
  menuHub()->OpenApplicationReviewPageNew();
  if (inLevel()) co_return leavePromptInLevel(object(), kStacked, kStacked, kStacked);
  closePopup(object(), kCloseOrdinary);
  if (noStore) menuHub()->start(noteOverMenu());
}

Routine s_reviewGame::decline() {
  // Set before closing, so that onDestroy() leaves the popup flag raised for the feedback popup.
  isPressNo = true;
  co_await seconds(0.5);
  closePopup(object(), kStacked);
  menuHub()->start(openFeedback());
}

Routine s_reviewGame::onBackPress() {
  if (inLevel()) co_return leavePromptInLevel(object(), kCloseOrdinary, 0.5f, kOpenOrdinary);
  closePopup(object(), kCloseOrdinary);
  // Until it is gone.
  s_menu_scroll::pop_up_Flag = true;
}

void s_reviewGame::onDestroy() {
  if (!inLevel() && !isPressNo) s_menu_scroll::pop_up_Flag = false;
}

}  // namespace game
