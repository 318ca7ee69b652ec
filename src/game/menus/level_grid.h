#pragma once

#include "game/common.h"

namespace game {

// The twenty levels of the lab on show.
class s_level_lock : public Behaviour {
 public:
  static inline bool level_flag = false;  // asks the grid to fill itself again
  static inline int level_end = 0;        // the last level of the lab on show
};

}  // namespace game
