#pragma once

#include "game/common.h"

namespace game {

// The lab map screen.
class s_menu : public Behaviour {
 public:
  static inline int episod_no = 0;             // the lab shown or chosen
  static inline bool episod_rays = false;      // asks the map to refresh itself
  static inline bool episod_unlocked = false;  // the next refresh plays a lab's unlock
  static inline int newGoal = 0;               // goals changed since a lab was last opened
};

}  // namespace game
