#pragma once

#include "game/common.h"

namespace game {

// The level controller. Its statics are the state of the running level.
class scr_MC_Play : public Behaviour {
 public:
  enum GameMode { kInMenus = 0, kInLevel = 1 };
  enum PauseState { kUnderLesson = -1, kRunning = 0, kPaused = 1 };
  enum Completion { kNotWon = 0, kBonusPhase = 1, kPanelRequested = 2 };
  static constexpr int kLevelLost = -1;  // as zombiTarget
  static constexpr int kZombiesPerLevel = 12;

  static inline GameMode game_mode = kInMenus;
  static inline PauseState Pause_active = kRunning;
  static inline Completion level_complete_called = kNotWon;
  static inline int zombiTarget = 0;  // targets that have yet to kill
  static inline int TOTALTARGETS = 0;
  static inline int TOTALOBSTACLES = 0;
  static inline int ALLOWED_ZOMBIE = kZombiesPerLevel;  // and one more for each rescue zombie
  static inline int newScore = 0;
  static inline int maxScore = 0;              // the score that counts as 100 per cent
  static inline std::vector<int> zombieTypes;  // of this level's first kills, for one goal
};

inline bool inLevel() { return scr_MC_Play::game_mode == scr_MC_Play::kInLevel; }

}  // namespace game
