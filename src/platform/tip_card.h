#pragma once

#include "engine/core/ref.h"

namespace platform {

enum class Viewing { GoingOn, Completed, Abandoned };

// A tip that covers the paused game. The world does not tick meanwhile, so the card reads the input itself.
class TipCard {
 public:
  // It completes after `seconds`; with 0 it stays until it is closed. Returns whether it could be made.
  bool open(int seconds);
  Viewing advance();

 private:
  void drawCountdown() const;

  engine::ObjectRef card_;
  int duration_ = 0;  // in ticks
  int elapsed_ = 0;
};

}  // namespace platform
