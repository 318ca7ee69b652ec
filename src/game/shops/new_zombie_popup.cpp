/*
 * Plays the introduction of a new kind of zombie, then waits for a touch or the back key, closes
 * itself and opens the power screen. allow_click is off while the animation runs, on once it has
 * ended, and off again at the first answer, so close is started only once.
 */
#include "game/shops/new_zombie_popup.h"

#include <algorithm>

#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/powers/power_ids.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/ui/buttons.h"

namespace game {

REGISTER_COMPONENT(s_newZombieUnlock);

namespace {

constexpr float kFadeStep = 0.065f;
constexpr float kFadeTick = 0.07f;
constexpr float kRaysTurn = 6;
constexpr float kZombieX = 0.22f;

void tintAll(ObjectRef group, float value) {
  for (const ObjectRef& member : group->children()) {
    if (const Ref<Sprite> sprite = member->sprite()) sprite->color = {value, value, value, value};
  }
}

}  // namespace

void s_newZombieUnlock::onStart() {
  scr_CannonMove::allowTouch = 0;
  child("circle")->childAt(0)->sprite()->setEnabled(false);
  start(startAnimation(), "startAnimation");
}

Routine s_newZombieUnlock::startAnimation() {
  // The place in the table gives the number: the third level listed stores 3 and shows "zombie-4".
  // On a level that is not listed, the preference and the picture stay as they are, and the
  // animation still plays.
  const auto* at = std::ranges::find(kZombieIntroductionLevels, currentLevel());
  if (at != kZombieIntroductionLevels.end()) {
    const int announced = static_cast<int>(at - kZombieIntroductionLevels.begin()) + 1;
    prefs::zombie_unlocked.set(announced);
    // The first kind is the one the player starts with.
    child("zombie")->sprite()->show(fmt::format("zombie-{}", announced + 1));
  }
  co_await seconds(0.3);

  playSound("zombie-unlock");
  for (const char* part : {"zombie", "zombie_text"}) {
    child(part)->setActive(true);
    moveTo(child(part), {.x = kZombieX}, {.time = 0.7f, .local = true});
  }
  const ObjectRef circle = child("circle");
  const ObjectRef rays = child("rays");
  circle->setActive(true);
  rays->setActive(true);
  tintAll(circle, 0);
  tintAll(rays, 0);
  co_await seconds(0.2);

  // Goes from 0 to 0.975 in 16 steps, a little over a second. tintAll writes the value to colour
  // and alpha alike, so the parts brighten as they appear.
  for (float value = 0; value <= 1; value += kFadeStep) {
    tintAll(circle, value);
    tintAll(rays, value);
    co_await seconds(kFadeTick);
  }
  // Hidden since onStart, as it would otherwise show before the fade is over.
  circle->childAt(0)->sprite()->setEnabled(true);
  rotateBy(rays, -360, {.time = kRaysTurn, .ease = Ease::Linear, .loop = Loop::Repeat});
  allow_click = true;
  child("tapToContinue")->setActive(true);
}

void s_newZombieUnlock::onUpdate() {
  if (!allow_click) return;
  if (input().touch(TouchPhase::Ended)) {
    allow_click = false;
    playOwnSound(object());
    start(close(), "close");
  } else if (s_touch_handler::allow_backPress && input().takeBackKey()) {
    allow_click = false;
    start(close(), "close");
  }
}

Routine s_newZombieUnlock::close() {
  co_await seconds(0.5);
  closePopup(object(), kStacked);
  // Waits out the closing time, so that the power screen opens after the popup has gone.
  co_await seconds(kStacked);
  openPowerScreen(kStacked);
}

}  // namespace game
