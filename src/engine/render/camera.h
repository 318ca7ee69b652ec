#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

// The fixed orthographic view. Screen points are in the pixels of the size at launch, from the lower left.
class Camera {
 public:
  static constexpr float kZ = -15;
  static constexpr float kHeight = 10.3f;
  static constexpr Vec2 kCentre{0, 0.15f};
  static constexpr float kNarrowestAspect = 1.5f;

  // A screen narrower than 3:2 counts as its 3:2 part; the window shows bars above and below.
  Camera(int screenWidth, int screenHeight)
      : screenSize_(screenWidth, std::min<float>(screenHeight, screenWidth / kNarrowestAspect)),
        screenAspect_(static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) {}

  Vec2 screenSize() const { return screenSize_; }
  float aspect() const { return screenSize_.x / screenSize_.y; }
  // The whole screen's width over its height, bars and all: for what is laid out for the screen itself.
  float screenAspect() const { return screenAspect_; }
  Rect view() const { return Rect::around(kCentre, {kHeight * aspect(), kHeight}); }

  Vec2 toWorld(Vec2 screenPoint) const { return view().min + screenPoint / screenSize_ * view().size(); }
  Vec2 toScreen(Vec2 worldPoint) const { return (worldPoint - view().min) / view().size() * screenSize_; }

 private:
  Vec2 screenSize_;
  float screenAspect_;
};

}  // namespace engine
