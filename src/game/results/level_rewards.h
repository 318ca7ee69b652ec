#pragma once

// The first-clear rewards of the two result panels, drawn at random within fixed ranges.
namespace game {

// For the stars of a first clear; a replay pays nothing.
int firstClearCoins(int stars);

// The last level's panel pays a gem for the first six three-star clears counted in a lab, and coins after.
struct LastLevelReward {
  int coins = 0;
  int gems = 0;
};
LastLevelReward lastLevelReward(int stars, int gemsGivenInLab);
inline constexpr int kGemClearsPerLab = 6;

}  // namespace game
