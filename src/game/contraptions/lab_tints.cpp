/*
 * Finds a lab's colour in the caller's table; the first matching row wins.
 */
#include "game/contraptions/lab_tints.h"

#include "game/shell/labs.h"

namespace game {

std::optional<Color> tintForThisLab(std::span<const LabTint> table) {
  const int lab = labOf(currentLevel());
  for (const LabTint& row : table) {
    if (row.lab == lab) return row.color;
  }
  return {};
}

}  // namespace game
