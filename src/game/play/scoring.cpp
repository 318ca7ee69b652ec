/*
 * Adds to the level's running score and writes the score and target labels, leaving out a label
 * that does not exist.
 */
#include "game/play/scoring.h"

#include "game/play/level_controller.h"
#include "game/ui/labels.h"

namespace game {

void addPoints(int points) {
  scr_MC_Play::newScore += points;
  refreshScoreText();
}

void showPoints(int points, Vec3 place) {
  // The number has no separators here, so 1500 floats as "+1500".
  send(takeFromPool("p_AnimScore", place), "scoreAnimationStuff", fmt::format("+{}", points));
}

void awardPoints(int points, Vec3 place) {
  addPoints(points);
  showPoints(points, place);
}

void refreshScoreText() {
  if (scr_MC_Play::txtMScore) scr_MC_Play::txtMScore->set(withSeparators(scr_MC_Play::newScore));
}

void refreshTargetText() {
  // A lost level keeps the count it had.
  if (!scr_MC_Play::txtMTarget || scr_MC_Play::levelLost()) return;
  scr_MC_Play::txtMTarget->set(std::to_string(scr_MC_Play::targetsLeft()));
}

}  // namespace game
