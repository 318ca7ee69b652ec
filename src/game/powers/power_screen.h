#pragma once

#include "game/common.h"

namespace game {

// The screen before a level, where boosts are chosen.
class s_levelPower : public Behaviour {
 public:
  static inline bool levelPower_Active = false;  // it is the open screen
  static inline bool level_power_flag = false;   // asks it to load its data again
  // The prices of the boosts selected now.
  static inline float totalCoins = 0;
  static inline float totalGems = 0;
};

}  // namespace game
