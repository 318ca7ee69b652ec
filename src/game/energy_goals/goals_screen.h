#pragma once

#include "game/common.h"

namespace game {

class s_goal : public Behaviour {
 public:
  static inline bool goal_active = false;  // the goals screen is open
};

}  // namespace game
