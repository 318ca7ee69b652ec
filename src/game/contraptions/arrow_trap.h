#pragma once

#include "game/common.h"

namespace game {

// The trap is the target, and its arrows do the killing. It readies an arrow every 4 seconds and shoots it a
// second later, until one of them has killed.
class scr_ArrowGenerator : public Behaviour {
 public:
  void onStart() override;

  int zombiCount = 0;  // 1 once an arrow has killed

 private:
  Routine fireArrow();

  float fireForce_ = 0;  // the level codes it as rotation x, in tenths
};

}  // namespace game
