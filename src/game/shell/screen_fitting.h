#pragma once

#include <optional>

#include "game/common.h"

namespace game {

// Fits the world, which is laid out for a 3:2 screen, to a wider one.
class PixelManager : public Behaviour {
 public:
  static inline float PixelMultiplier = 1;  // what horizontal positions are spread by
  // The left and lower edges of the view, and its size. All 0 until the play scene has started.
  static inline float WidthBaseValue = 0;
  static inline float WidthTotalBaseValue = 0;
  static inline float HeightBaseValue = 0;
  static inline float HeightTotalBaseValue = 0;

  static Vec3 ScreenToWorldPoint(Vec2 screenPoint);

  void onEnable() override;
  void onDisable() override;

 private:
  Routine initPixelManager();
};

// Spreads its object horizontally with the screen. `position` is its place at 3:2; by default where it
// stands.
class PixelSetter : public Behaviour {
 public:
  void load(const Fields& fields) override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override { place(); }

 private:
  void place();

  std::optional<Vec3> designPosition_;
};

// Keeps the left edge of a background on the left edge of the screen.
class BGPositionSetter : public Behaviour {
 public:
  void onStart() override;
};

}  // namespace game
