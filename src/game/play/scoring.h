#pragma once

#include "game/common.h"

// The level's score and target count, kept in step with the HUD.
namespace game {

void addPoints(int points);
// Floats "+750" at that place, without adding anything.
void showPoints(int points, Vec3 place);
// Both of the above.
void awardPoints(int points, Vec3 place);

void refreshScoreText();
void refreshTargetText();

}  // namespace game
