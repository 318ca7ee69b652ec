#include "game/ui/list_scroller.h"

#include <cmath>

namespace game {
namespace {

constexpr float kDeltaGain = 1.2f;     // of the summed drag, per pixel and second
constexpr float kDragGain = 1.5f;      // of the container's move, per pixel and second
constexpr float kJumpPixels = 30;      // a larger step in one tick moves nothing
constexpr float kFlickDelta = 0.3f;    // a flick travels further than this
constexpr double kFlickTime = 0.3;     // within this many seconds of its first movement
constexpr float kTapDelta = 0.05f;     // a tap travels less
constexpr float kTopMargin = 0.2f;     // a list pushed past its end comes back this far short of it
constexpr float kBottomReturn = 0.5f;  // seconds
constexpr float kCatchTime = 0.5f;     // seconds
constexpr double kWatchInterval = 0.3;

}  // namespace

void ListScroller::setPos1(float yVal) { ScrollEndPosition = std::abs(yVal); }

bool ListScroller::inRange() const {
  const float y = position().y;
  return y >= 0 && y <= ScrollEndPosition;
}

void ListScroller::onUpdate() {
  const std::optional<Touch>& touch = input().touch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Ended) return touchEnded(*touch);

  if (touch->phase == TouchPhase::Began) {
    hasTakenSwipeTime = false;
    TotalScrollDelta = 0;
    SwipeStartTime = 0;
    holdStill();
    if (springs.onTouch) SetScrollToPosition();
  } else if (!springs.onTouch) {
    holdStill();  // nothing glides or springs while a finger is down
  }
  if (touch->phase == TouchPhase::Moved) touchMoved(*touch);
}

void ListScroller::holdStill() {
  stopTweens(object());
  stop("setPosition");
}

void ListScroller::touchMoved(const Touch& touch) {
  if (!hasTakenSwipeTime) {
    SwipeStartTime = gameTime();
    hasTakenSwipeTime = true;
  }
  // Screen y counts upwards, as world y does; the list follows the finger.
  const float step = touch.screenDelta.y;
  TotalScrollDelta += step * kTickSeconds * kDeltaGain;
  if (std::abs(step) >= kJumpPixels || !scrollsNow()) return;

  const float move = step * kTickSeconds * kDragGain;
  const float y = position().y;
  const bool towardsRange = (y < 0 && move > 0) || (y > ScrollEndPosition && move < 0);
  if (inRange() || towardsRange) owner().setPosition(position() + Vec3{0, move, 0});
}

void ListScroller::touchEnded(const Touch& touch) {
  const bool flick = std::abs(TotalScrollDelta) > kFlickDelta &&
                     std::abs(gameTime() - SwipeStartTime) < kFlickTime && scrollsNow();
  if (flick && inRange()) {
    const Ref<ListScroller> self = this;
    TweenOptions glide{.time = std::abs(0.5f * TotalScrollDelta)};
    if (springs.afterGlide) {
      glide.onComplete = [self] {
        if (self) self->SetScrollToPosition();
      };
    }
    moveTo(object(), {.y = position().y + 2 * TotalScrollDelta}, glide);
    start(setPosition(), "setPosition");
    return;
  }
  SetScrollToPosition();
  if (!flick && std::abs(TotalScrollDelta) < kTapDelta) onTap(touch);
}

void ListScroller::SetScrollToPosition() {
  const float y = position().y;
  if (y > ScrollEndPosition) {
    moveTo(object(), {.y = ScrollEndPosition - kTopMargin}, {.time = springs.aboveTime});
  }
  if (y < 0) moveTo(object(), {.y = springs.belowRest}, {.time = kBottomReturn});
}

Routine ListScroller::setPosition() {
  while (true) {
    co_await seconds(kWatchInterval);
    const float y = position().y;
    if (y > ScrollEndPosition || y < 0) {
      stopTweens(object());
      moveTo(object(), {.y = y > ScrollEndPosition ? ScrollEndPosition - kTopMargin : springs.belowRest},
             {.time = kCatchTime});
      co_return;
    }
  }
}

}  // namespace game
