/*
 * Queues pointer events as they arrive, and beginTick turns at most one of them into the current
 * touch. The back key and typed text waiting at that moment are handed over whole and last for
 * that one tick.
 */
#include "engine/input/input.h"

#include <utility>

namespace engine {

std::optional<Touch> Input::touch(TouchPhase phase) const {
  return touch_ && touch_->phase == phase ? touch_ : std::nullopt;
}

bool Input::takeBackKey() { return std::exchange(backKey_, false); }

void Input::press(Vec2 screenPoint) {
  if (!std::exchange(down_, true)) waiting_.push_back({TouchPhase::Began, screenPoint});
}

void Input::move(Vec2 screenPoint) {
  if (!down_) return;
  // Waiting moves collapse into the newest, so a fast drag cannot fall behind the ticks.
  if (!waiting_.empty() && waiting_.back().phase == TouchPhase::Moved) waiting_.pop_back();
  waiting_.push_back({TouchPhase::Moved, screenPoint});
}

void Input::release(Vec2 screenPoint) {
  if (std::exchange(down_, false)) waiting_.push_back({TouchPhase::Ended, screenPoint});
}

void Input::beginTick(const Camera& camera) {
  backKey_ = std::exchange(backKeyWaiting_, false);
  typed_ = std::exchange(typedWaiting_, {});

  if (touch(TouchPhase::Ended)) touch_.reset();
  if (!waiting_.empty()) {
    const auto [phase, screenPoint] = waiting_.front();
    waiting_.pop_front();
    // Measured from the last point delivered, so collapsed moves lose nothing: from x 10, moves to
    // 14 and 20 give 10.
    const Vec2 delta = touch_ ? screenPoint - touch_->screenPoint : Vec2(0);
    touch_ = Touch{phase, camera.toWorld(screenPoint), screenPoint, delta};
  } else if (touch_) {
    touch_->phase = TouchPhase::Stationary;
    touch_->screenDelta = Vec2(0);
  }
}

}  // namespace engine
