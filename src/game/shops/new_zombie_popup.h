#pragma once

#include "game/common.h"

namespace game {

// Introduces a new kind of zombie before its first level, and records that it has been shown. A tap hands
// back to the power screen.
class s_newZombieUnlock : public Behaviour {
 public:
  void onStart() override;
  void onUpdate() override;

 private:
  Routine startAnimation();
  Routine close();

  bool allow_click = false;
};

}  // namespace game
