#pragma once

#include <optional>
#include <string>

namespace game {

inline constexpr int kLevelsPerLab = 20;
inline constexpr int kLabCount = 8;  // besides the seasonal one
inline constexpr int kSeasonalLab = 0;
inline constexpr int kFirstLabWithPass = 3;  // those before it open by play alone
inline constexpr int kLastFreeLevel = 8;     // those above cost energy

// 13 for a seasonal level.
constexpr int labOf(int level) { return (level + kLevelsPerLab - 1) / kLevelsPerLab; }
constexpr int lastLevelOf(int lab) { return lab * kLevelsPerLab; }
constexpr int firstLevelOf(int lab) { return lastLevelOf(lab - 1) + 1; }

struct LevelEditor {
  // The level being chosen, played or edited.
  static inline std::string EditLevel_ID = "1";
};

int currentLevel();
void setCurrentLevel(int level);
// Of the current level; kSeasonalLab for a seasonal one.
int currentLab();

bool inSeasonalLab();
bool isLabOpen(int lab);
// The first regular lab from `from` on that is still locked.
std::optional<int> firstLockedLab(int from = 1);
// The first locked lab that a pass can open, if `level` is the last one before it.
std::optional<int> labToPassInto(int level);

// "special_edition" in the seasonal lab, else "levelInfo".
std::string_view levelTable();

}  // namespace game
