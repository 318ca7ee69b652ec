#include "game/services/reward_notice.h"

#include "game/play/level_controller.h"
#include "game/shell/wallet.h"

namespace game {

REGISTER_COMPONENT(s_notification_Popup);

namespace {

constexpr float kShownY = 0.5f;
constexpr float kHiddenY = 3.5f;

}  // namespace

s_notification_Popup::s_notification_Popup() {
  onButton("btn_ok", &s_notification_Popup::close);
  onBackKey(&s_notification_Popup::close);
}

void s_notification_Popup::onStart() {
  setText(child("title_text"), title);
  setText(child("goal_text"), message);
  start(animate());
  refreshCounters();
}

Routine s_notification_Popup::animate() {
  co_await seconds(1.5);
  moveTo(object(), {.y = kShownY}, {.time = 1, .ease = Ease::OutBounce});
  co_await seconds(1);
  co_await flyStar(child("star"));
  co_await seconds(0.5);
  moveTo(object(), {.y = kHiddenY}, {.time = 0.5f});
  co_await seconds(0.3);
  destroy(object());
}

// Down the banner's right edge and along its foot, where it swells and is gone.
Routine s_notification_Popup::flyStar(ObjectRef star) {
  rotateBy(star, -720, {.time = 1, .ease = Ease::Linear, .loop = Loop::Repeat});
  moveTo(star, {.y = 3.1f}, linear(0.5f));
  moveTo(star, {.x = -4.25f}, {.time = 0.7f, .ease = Ease::Linear, .delay = 0.5f});
  scaleTo(star, {.x = 3, .y = 3}, {.time = 0.3f, .ease = Ease::Linear, .delay = 1.2f});
  co_await seconds(1.8);
  star->setActive(false);
}

Routine s_notification_Popup::close() {
  // A return can find a level or another popup under the notice, and they must stay as they are.
  if (inLevel() || backdrop()->active()) {
    closePopup(object(), kStacked);
  } else {
    co_await closeOverMenu();
  }
}

}  // namespace game
