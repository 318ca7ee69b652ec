/*
 * Reconciles the number of open levels between the database and the preferences, then derives the
 * lab flags and the active lab from it. The backup is read first, so that the preferences it
 * restores take part in the comparison.
 */
#include "game/shell/first_run_restore.h"

#include <algorithm>

#include "game/services/progress_backup.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/unlocks.h"

namespace game {

void checkForClearData() {
  progressBackup()->CheckFileAndUpdatePreferences();

  // The database's open levels, unless a damaged database lost some that the preferences still hold.
  const int inDatabase = database().queryValue("SELECT sum(status) FROM levelInfo").asInt();
  // The stored number is capped at lastLevel before the larger of the two wins.
  const int openLevels =
      std::max(inDatabase, std::min(prefs::last_unlocked_level.get(), s_mainCamera::lastLevel));
  if (openLevels > inDatabase)
    database().execute("UPDATE levelInfo SET status = 1 WHERE id <= ?", {openLevels});
  // With 25 levels open, labOf gives (25 + 19) / 20 = 2: labs 1 and 2 open, 3 to 8 locked.
  if (openLevels > 1) {
    const int labsReached = labOf(openLevels);
    for (int lab = 1; lab <= kLabCount; ++lab) prefs::episod_status[lab].set(lab <= labsReached);
    prefs::active_episod.set(labsReached);
  }
  prefs::last_unlocked_level.set(openLevels);
  send(mainCamera(), "unlockStatus", openLevels);
  checkLastEpisod(openLevels);
}

}  // namespace game
