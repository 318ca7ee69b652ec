/*
 * One flag stands behind both ways to claim, so a goal is counted only along with the single
 * payment.
 */
#include "game/contraptions/obstacle.h"

#include "game/play/level_controller.h"
#include "game/play/scoring.h"

namespace game {

bool TouchReward::claim() {
  if (paid_) return false;
  paid_ = true;
  addPoints(kPoints);
  return true;
}

void TouchReward::claim(GoalKey goal) {
  if (claim()) countGoal(goal);
}

void Obstacle::onStart() { ++scr_MC_Play::TOTALOBSTACLES; }

void Obstacle::leavePlay() {
  if (tag() != tags::kChain) destroy(object());
}

}  // namespace game
