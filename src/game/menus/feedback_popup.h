#pragma once

#include "engine/render/text_field.h"
#include "game/ui/popup.h"

namespace game {

// A comment for the makers, typed by a player who would not rate the game, and posted once.
class s_feedbackpopup : public Popup {
 public:
  Ref<TextField> SubmissionText;
  bool IsEditingTextField = false;
  ObjectRef btndisable;        // covers the send button while there is nothing to send
  bool isKeyboardOpen = true;  // a back press first only puts the keyboard away

  s_feedbackpopup();
  void onCreate() override;
  void onEnable() override;
  void onDestroy() override;

  // The comment as it is sent: without the spaces before it.
  static std::string commentOf(std::string_view typed);

 private:
  void OnValueChange(const std::string& text);
  void OnEndEditTextField();
  void disableEditing();
  void OnFeedbackClick();
  void onBackKeyPressed();
  Routine closeByButton();
  Routine settle();
  void onCloseCalled();
};

}  // namespace game
