#pragma once

#include "game/common.h"
#include "game/ui/swipe.h"

namespace game {

// The level screen's two pages, and its taps. Page 1 holds levels 1 to 10 of the lab, page 2 the rest.
class s_level : public Behaviour {
 public:
  // The grid's x on a page. Page 2 lies one wide screen to the right.
  static float pageX(int page);
  // Moves the grid there, and shows the page's dots and arrow.
  static void showPage(int page, float time);
  // Frees the menus' click lock as the screen opens, unless a promotion on its way holds it until its popup
  // has closed.
  static void releaseClickLock();

  void onStart() override;
  void onUpdate() override;

  void swipe_func(float swipe_Direction);
  void CallLevelBack();

 private:
  void readTouch();
  void tap(Vec2 point);
  Routine on_next_tap(ObjectRef button, int temp);

  SwipeTracker swipe{.swipeDirection = 1};
};

}  // namespace game
