/*
 * Matches each tap against the listed buttons and otherwise looks for the back key. Either way the
 * choice runs through answer(), which locks, responds, waits and then acts.
 */
#include "game/ui/popup.h"

#include <algorithm>

#include "game/ui/menu_lock.h"

namespace game {

Popup::Popup() {
  listen("setBool", &Popup::rearm);
  listen("setBoolFalse", &Popup::disarm);
}

void Popup::onUpdate() {
  if (!takesInput()) return;
  const ObjectRef tapped = touchedObject(tapPhase, rayLength);
  if (tapped && (!ownButtonsOnly || tapped->isWithin(owner()))) {
    const auto button = std::ranges::find_if(buttons_, [&](const Button& each) {
      return each.partial ? contains(tapped->name(), each.name) : tapped->name() == each.name;
    });
    // The routine keeps this pointer across its wait, which works because a std::list never moves
    // its elements.
    if (button != buttons_.end()) return start(answer(&*button, tapped));
  }
  // One made but not yet slid in, or slid aside, is not the one on top.
  const bool inView = std::abs(owner().position().x) < kOffRight / 2;
  if (backKey_.handler && inView && takesBackKey() && input().takeBackKey()) start(answer(&backKey_, {}));
}

bool Popup::takesBackKey() const { return PresenterState::allow_backPress; }

Routine Popup::answer(const Button* button, ObjectRef tapped) {
  const Press& press = button->press;
  // Taken before the wait, so that a second tap can't start another action meanwhile.
  if (press.lock) allow_click = false;
  if (press.punch) punchButton(tapped);
  if (press.sound) playOwnSound(object());
  if (press.wait > 0) co_await seconds(press.wait);
  button->handler(tapped);
}

Routine Popup::closeOverMenu() {
  MenuLock::release();
  closePopup(object());
  co_await seconds(0.5);
  // Releases the lock again, in case something took it during the half second.
  MenuLock::do_click = 0;
}

}  // namespace game
