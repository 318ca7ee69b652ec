#pragma once

#include "game/common.h"

namespace game {

// Tells a sideways swipe from a tap, for the screens that page by swiping.
struct SwipeTracker {
  static constexpr float kSwipePixels = 20;  // a shorter sideways move is still a tap

  bool doSwipe = false;  // the finger has moved during the current touch
  Vec2 startPos;         // screen pixels where the current touch began
  Vec2 endPos;
  float swipeDirection;  // of the last swipe: -1 the finger moved left, 1 right

  // Follows one touch. At its end runs `onSwipe` (with doSwipe still set, as the paging step wants) or
  // `onTap`, and returns true.
  bool follow(const Touch& touch, const auto& onSwipe, const auto& onTap) {
    switch (touch.phase) {
      case TouchPhase::Began: startPos = endPos = touch.screenPoint; return false;
      case TouchPhase::Moved:
        endPos = touch.screenPoint;
        doSwipe = true;
        return false;
      case TouchPhase::Stationary: return false;
      case TouchPhase::Ended:
        if (doSwipe && std::abs(startPos.x - endPos.x) > kSwipePixels) {
          swipeDirection = startPos.x - endPos.x > 0 ? -1 : 1;
          onSwipe();
        } else {
          onTap();
        }
        doSwipe = false;
        return true;
    }
    return false;
  }
};

}  // namespace game
