/*
 * Draws coins from a table row chosen by the stars won, or gives a gem instead for early
 * three-star clears.
 */
#include "game/results/level_rewards.h"

#include "game/common.h"

namespace game {
namespace {

struct Range {
  int lowest, highest;
};

// By the stars won, from one to three.
constexpr Range kFirstClearCoins[] = {{5, 7}, {8, 13}, {20, 25}};
constexpr Range kLastLevelCoins[] = {{5, 10}, {15, 25}, {40, 50}};

int draw(Range range) { return randomInt(range.lowest, range.highest); }

}  // namespace

// The clamp keeps the index inside the table, so 0 stars uses the one-star row.
int firstClearCoins(int stars) { return draw(kFirstClearCoins[std::clamp(stars, 1, 3) - 1]); }

LastLevelReward lastLevelReward(int stars, int gemsGivenInLab) {
  if (stars == 3 && gemsGivenInLab < kGemClearsPerLab) return {.gems = 1};
  return {.coins = draw(kLastLevelCoins[std::clamp(stars, 1, 3) - 1])};
}

}  // namespace game
