#pragma once

#include "game/common.h"

namespace game {

class s_pause : public Behaviour {
 public:
  static inline int InstructionsOnScreen = 0;  // a lesson lies under the menu, and is armed again after it
};

}  // namespace game
