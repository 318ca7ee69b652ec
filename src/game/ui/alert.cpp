/*
 * Fills in the texts of an alert and can turn its single button into a pair.
 */
#include "game/ui/alert.h"

namespace game {

void Alert::show(std::string title, std::string message, std::string okLabel) {
  setText(child("title_text"), std::move(title));
  setText(child("message_text"), std::move(message));
  if (const ObjectRef ok = owner().findChild("btn_ok")) setText(ok->childAt(0), std::move(okLabel));
}

void Alert::offer(const Choice& first, const Choice& second) {
  const ObjectRef original = child("btn_ok");
  // Copied before anything is renamed or restyled, so both buttons start out alike. Each must keep
  // its label as its first child.
  const ObjectRef copy = duplicate(original);
  copy->setParent(object());
  for (const auto& [button, choice] : {std::pair(original, &first), std::pair(copy, &second)}) {
    button->setName(choice->name);
    button->setLocalX(choice->x);
    button->sprite()->show(choice->sprite);
    setText(button->childAt(0), choice->label);
  }
}

}  // namespace game
