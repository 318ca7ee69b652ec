#pragma once

#include "game/common.h"

namespace game {

class s_goal : public Behaviour {
 public:
  static inline bool goal_active = false;  // the goals screen is open
};

// The goals list.
class Scroller : public Behaviour {
 public:
  static inline std::string ScreenCalled;  // "powerScreen" while it has handed the player to the power screen
};

}  // namespace game
