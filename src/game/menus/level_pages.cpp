/*
 * Runs the level screen's paging and its input. Each frame a touch goes through the swipe tracker,
 * which ends either in swipe_func() or in tap(), and both lead to showPage(), a tap on an arrow by
 * way of the on_next_tap() routine. Taps and the back key share the click lock
 * s_menu_scroll::do_click: they act only while it is 0, and set it to 1 to keep a second press out
 * while the first is handled.
 */
#include "game/menus/level_pages.h"

#include <cmath>

#include "game/menus/cross_promotion.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/screens.h"
#include "game/menus/settings_popup.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/screen_fitting.h"
#include "game/ui/buttons.h"

namespace game {
namespace {

constexpr float kPageWidth = 18;  // at 3:2
constexpr float kGridY = -1;
constexpr float kGridZ = -2;
constexpr float kSwipeTime = 0.5f;
constexpr float kArrowTime = 0.3f;

ObjectRef pages() { return sceneObject("menu/level_screen/level_select"); }
ObjectRef grid() { return sceneObject("menu/level_screen/level_select/level_container"); }
ObjectRef rightArrow() { return pages()->child("btn_next_bottomRight"); }
ObjectRef leftArrow() { return pages()->child("btn_next_bottomLeft"); }

bool pagesTakeTaps() { return !s_levelPower::levelPower_Active; }

}  // namespace

// The grid itself moves, not the camera, so page 2 comes into view by shifting left: with a
// PixelMultiplier of 1 its x is -18, and a wider screen shifts it further.
float s_level::pageX(int page) { return page == 2 ? -kPageWidth * PixelManager::PixelMultiplier : 0; }

void s_level::showPage(int page, float time) {
  const ObjectRef container = grid();
  // A slide still running would go on pulling the grid towards the other page.
  stopTweens(container);
  if (time == 0) {
    container->setPosition({pageX(page), kGridY, kGridZ});
  } else {
    moveTo(container, {.x = pageX(page)}, {.time = time, .ease = Ease::OutBack});
  }
  const ObjectRef screen = sceneObject("menu/level_screen");
  screen->child("paging_1")->sprite()->show(page == 1 ? "paging-1" : "paging");
  screen->child("paging_2")->sprite()->show(page == 2 ? "paging-1" : "paging");
  // Only the arrow that leads to the other page stays: right on page 1, left on page 2.
  rightArrow()->setActive(page == 1);
  leftArrow()->setActive(page == 2);
}

void s_level::releaseClickLock() {
  if (!SpotAds_LevelScreen::holdsTheLock()) s_menu_scroll::do_click = 0;
}

void s_level::onStart() {
  swipe.doSwipe = false;
  releaseClickLock();
}

void s_level::onUpdate() {
  // The power screen stops touches here but not the back key, which has its own conditions below.
  if (pagesTakeTaps()) readTouch();
  if (s_menu_scroll::do_click == 0 && !s_menu_scroll::pop_up_Flag && s_touch_handler::allow_backPress &&
      input().takeBackKey()) {
    s_menu_scroll::do_click = 1;
    CallLevelBack();
  }
}

void s_level::readTouch() {
  const std::optional<Touch>& touch = input().touch();
  if (!touch) return;
  swipe.follow(
      *touch, [&] { swipe_func(swipe.swipeDirection); }, [&] { tap(touch->point); });
}

void s_level::tap(Vec2 point) {
  const ObjectRef hit = pick(point);
  if (!hit || hit->tag() != tags::kButton || s_menu_scroll::do_click != 0) return;
  const bool right = hit->name() == "btn_next_bottomRight";
  if (right || hit->name() == "btn_next_bottomLeft") {
    s_menu_scroll::do_click = 1;
    // The second argument names the arrow, not the page: 0 from the right arrow leads to page 2, 1
    // from the left to page 1.
    start(on_next_tap(hit, right ? 0 : 1));
    if (const ObjectRef hint = hit->childAt(0); hint && hint->active()) {
      hint->setActive(false);
      prefs::arrowOnLevelNext.set(1);
    }
    return;
  }
  // With energy above FullEnergy the tap is still sent on, but the lock stays free.
  const bool fullEnergy = hit->name() == "btn_energy" && s_mainCamera::energy > s_mainCamera::FullEnergy;
  s_menu_scroll::do_click = fullEnergy ? 0 : 1;
  send(mainCamera(), "Btn_Clicked", hit);
}

void s_level::swipe_func(float) {
  if (!swipe.doSwipe || s_menu_scroll::pop_up_Flag) return;
  if (swipe.swipeDirection == -1) showPage(2, kSwipeTime);
  if (swipe.swipeDirection == 1) showPage(1, kSwipeTime);
}

Routine s_level::on_next_tap(ObjectRef button, int temp) {
  punchButton(button);
  if (s_SettingScreen::sound_status == 1) playSound("MainButton");
  co_await seconds(0.6);
  // A popup may have opened during the wait. The page then stays put, but the lock is released all
  // the same.
  if (!s_menu_scroll::pop_up_Flag) {
    if (temp == 1) showPage(1, kArrowTime);
    if (temp == 0) showPage(2, kArrowTime);
  }
  s_menu_scroll::do_click = 0;
}

void s_level::CallLevelBack() { leaveLevelGrid(); }

REGISTER_COMPONENT(s_level);

}  // namespace game
