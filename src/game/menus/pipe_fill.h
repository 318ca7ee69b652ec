#pragma once

#include "game/common.h"

namespace game {

// Fills a pipe of the lab map: its segments "1" to "10" appear one by one, from the end it flows from, and
// then it removes itself. A mirrored pipe (turned about y) flows from "10".
class PipeAnimation : public Behaviour {
 public:
  static constexpr int kSegments = 10;
  static constexpr float kDelay = 0.3f;
  static constexpr float kInterval = 0.1f;
  static constexpr float kFillTime = kDelay + kSegments * kInterval;

  void onStart() override;

 private:
  Routine fill(bool mirrored);
};

}  // namespace game
