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
  const ObjectRef alert = instantiate(templatePath);
  return alert ? alert->add<Note>() : Ref<Note>();
}

// Makes one and slides it in. Its onStart runs later, so the caller can still set its fields.
template <class Note>
Ref<Note> openAlert(float time = kOpenOrdinary, std::string_view templatePath = kAlertTemplate) {
  const Ref<Note> note = createAlert<Note>(templatePath);
  if (note) openPopup(note->object(), time);
  return note;
}

}  // namespace game
