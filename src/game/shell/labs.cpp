/*
 * Works out the current level and lab and which labs are open, from the level number kept as text,
 * the seasonal mode string and the stored lab flags.
 */
#include "game/shell/labs.h"

#include "game/shell/prefs.h"
#include "game/social/social_handler.h"

namespace game {

// Text that does not parse counts as level 1.
int currentLevel() { return parseInt(LevelEditor::EditLevel_ID).value_or(1); }

void setCurrentLevel(int level) { LevelEditor::EditLevel_ID = std::to_string(level); }

int currentLab() { return inSeasonalLab() ? kSeasonalLab : labOf(currentLevel()); }

bool inSeasonalLab() { return !SocialHandler::specialMode.empty(); }

bool isLabOpen(int lab) { return prefs::episod_status[lab].get() != 0; }

std::optional<int> firstLockedLab(int from) {
  for (int lab = from; lab <= kLabCount; ++lab) {
    if (!isLabOpen(lab)) return lab;
  }
  return {};
}

// With lab 3 open and 4 locked, only level 60 gives a result, which is 4.
std::optional<int> labToPassInto(int level) {
  const std::optional<int> lab = firstLockedLab(kFirstLabWithPass);
  return lab && level == lastLevelOf(*lab - 1) ? lab : std::nullopt;
}

std::string_view levelTable() { return inSeasonalLab() ? "special_edition" : "levelInfo"; }

}  // namespace game
