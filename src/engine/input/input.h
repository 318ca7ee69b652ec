#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase;
  Vec2 point;        // in the world
  Vec2 screenPoint;  // in pixels
  Vec2 screenDelta;  // since the tick before
};

// The finger (or mouse button), the back key and typed text, as they stand during one tick.
class Input {
 public:
  const std::optional<Touch>& touch() const { return touch_; }
  // The touch, if it is in that phase.
  std::optional<Touch> touch(TouchPhase phase) const;

  // Whether the back key was released. One press acts once, so ask only when you will act on it.
  bool takeBackKey();

  // UTF-8, with '\b' for the backspace key and '\n' for enter.
  const std::string& typedText() const { return typed_; }

  // For the window and the test tools. A press and its release never fall into one tick.
  void press(Vec2 screenPoint);
  void move(Vec2 screenPoint);
  void release(Vec2 screenPoint);
  void pressBackKey() { backKeyWaiting_ = true; }
  void type(std::string_view text) { typedWaiting_ += text; }

  void beginTick(const Camera& camera);

 private:
  struct PointerEvent {
    TouchPhase phase;
    Vec2 screenPoint;
  };

  std::deque<PointerEvent> waiting_;
  bool down_ = false;
  std::optional<Touch> touch_;
  bool backKeyWaiting_ = false;
  bool backKey_ = false;
  std::string typedWaiting_;
  std::string typed_;
};

}  // namespace engine
