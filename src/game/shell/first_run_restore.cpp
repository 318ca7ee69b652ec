#include "game/shell/first_run_restore.h"

#include "game/services/progress_backup.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/unlocks.h"

namespace game {

void checkForClearData() {
  progressBackup()->CheckFileAndUpdatePreferences();

  const int openLevels = database().queryValue("SELECT sum(status) FROM levelInfo").asInt();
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
