#pragma once

#include "game/contraptions/obstacle.h"

namespace game {

// A pane that stands still until something strikes it hard, then shatters and lets the zombie through.
class scr_Glass : public Obstacle {
 public:
  void onStart() override;
  void onContact(const Contact& contact) override;

  bool broken() const { return broken_; }

 private:
  Routine shatter();

  bool broken_ = false;  // several limbs may strike it in one step, but it breaks and counts once
};

}  // namespace game
