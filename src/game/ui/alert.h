#pragma once

#include "game/ui/popup.h"

namespace game {

inline constexpr std::string_view kAlertTemplate = "prefab/alertPopup";

// A short note on the shared alert template, which has no behaviour until its opener adds one.
class Alert : public Popup {
 protected:
  // One button of a question. `x` is its local place.
  struct Choice {
    std::string name;
    std::string label;
    std::string sprite;
    float x;
  };

  void show(std::string title, std::string message, std::string okLabel = "OK");
  // Turns "btn_ok" into the first choice, and a copy of it into the second.
  void offer(const Choice& first, const Choice& second);
};

// Makes an alert off screen, ready for openPopup().
template <class Note>
Ref<Note> createAlert(std::string_view templatePath = kAlertTemplate) {
  return instantiate(templatePath)->add<Note>();
}

}  // namespace game
