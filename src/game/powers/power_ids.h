#pragma once

#include <array>

namespace game {

// The numbering of levelPowers.powerId.
namespace power_id {
inline constexpr int kNone = 0;
inline constexpr int kTrajectory = 1;
inline constexpr int kMagnet = 2;
inline constexpr int kTtb = 3;  // has a slot on the power screen, and no effect
inline constexpr int kGhost = 4;
inline constexpr int kTapToRemove = 5;
inline constexpr int kSticky = 6;
inline constexpr int kSkip = 7;
}  // namespace power_id

// What prefs::power_unlocked holds.
namespace power_unlock {
inline constexpr int kLocked = 0;
inline constexpr int kUnlocked = 1;
inline constexpr int kInstructionDue = 2;   // it was taken into its introduction level
inline constexpr int kInstructionSeen = 3;  // skip only
inline constexpr int kUsedSinceInstruction = 4;
}  // namespace power_unlock

struct PowerInfo {
  static constexpr int kNeverIntroduced = 0;

  int id;
  int unlockNumber;  // its member of prefs::power_unlocked; sticky and skip have each other's id
  int introductionLevel;
};

inline constexpr std::array<PowerInfo, 7> kPowers{{
    {power_id::kTrajectory, 1, 8},
    {power_id::kMagnet, 2, 14},
    {power_id::kTtb, 3, PowerInfo::kNeverIntroduced},
    {power_id::kGhost, 4, 32},
    {power_id::kTapToRemove, 5, 40},
    {power_id::kSticky, 7, PowerInfo::kNeverIntroduced},
    {power_id::kSkip, 6, 20},
}};

constexpr const PowerInfo& powerInfo(int id) { return kPowers.at(id - 1); }

// Null on a level that introduces none.
constexpr const PowerInfo* powerIntroducedOn(int level) {
  for (const PowerInfo& power : kPowers) {
    if (power.introductionLevel != PowerInfo::kNeverIntroduced && power.introductionLevel == level)
      return &power;
  }
  return nullptr;
}

// The levels that announce a new kind of zombie. prefs::zombie_unlocked counts those announced.
inline constexpr std::array kZombieIntroductionLevels{10, 22, 36, 49, 62, 75};

}  // namespace game
