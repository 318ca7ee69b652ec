#pragma once

#include "game/common.h"
#include "game/play/power_state.h"

namespace game {

// The cannon. Its statics outlive the level.
class scr_CannonMove : public Behaviour {
 public:
  static constexpr int kPackNotInUse = -1;

  static inline int allowTouch = 0;          // a release may fire
  static inline int allowCannonMove = 1;     // it may turn toward the finger
  static inline int TotalZombies = 0;        // left of the level's own
  static inline int ZPUSED = kPackNotInUse;  // pack zombies left, once the pack is switched on
  static inline int TOTALKILLEDZOMBIE = 0;   // in the player's lifetime
  static inline float levelStartTime = 0;
  static inline int powerCut = 0;  // the ghost zombie or tap to remove was armed in this level

  // See power_state.h.
  static inline int trj_power = 0;
  static inline int magnet_power = 0;
  static inline int ghost_power = 0;
  static inline int ttr_power = 0;  // tap to remove
  static inline int skip_power = 0;
  static inline int sticky_power = 0;

  bool firesFrozen = false;  // the level is frozen, and so is a shot that was already under way

  static bool hasZombiesLeft() { return TotalZombies > 0 || ZPUSED > 0; }
};

}  // namespace game
