/*
 * Keeps the two backup files of the player's progress and writes them as results come in. A backup
 * is looked for in memory, then among the saved files, and last in the installed template, which
 * is saved at once. The update methods change the copy in memory and save it, inside `guarded`,
 * whereas the restore reads the saved file afresh.
 */
#include "game/services/progress_backup.h"

#include "engine/resources/resources.h"
#include "game/services/backup_files.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/saved_files.h"

namespace game {
namespace {

constexpr double kFileCheckDelay = 1;

// Nothing if it is missing or damaged. A damaged file is moved out of the way, for it may be worth mending.
template <class Backup>
std::unique_ptr<Backup> readSaved() {
  if (!saved::exists(Backup::kFile)) return nullptr;
  try {
    return std::make_unique<Backup>(saved::read(Backup::kFile));
  } catch (const std::exception& fault) {
    // The setAside call inside the message does the moving. Without it the damaged file would stay
    // in place, and open() would save the new backup over it.
    logError(fmt::format("the backup {} is damaged ({}). It is kept as {}, and a new one is begun",
                         saved::pathOf(Backup::kFile).string(), fault.what(),
                         saved::setAside(Backup::kFile)));
    return nullptr;
  }
}

template <class Backup>
Backup& open(std::unique_ptr<Backup>& backup) {
  if (!backup) backup = readSaved<Backup>();
  if (!backup) {
    backup = std::make_unique<Backup>(resources::read(Backup::kTemplate));
    backup->save();
  }
  return *backup;
}

}  // namespace

REGISTER_COMPONENT(CloudDataController);

CloudDataController::CloudDataController() {
  listen("UpdateLevelDataOnFail", &CloudDataController::UpdateLevelDataOnFail);
}

CloudDataController::~CloudDataController() = default;

void CloudDataController::onStart() {
  // Called for the side effect: both files get opened, or created, before the first result needs
  // them.
  after(kFileCheckDelay, [this] { levelFile(); });
  after(kFileCheckDelay, [this] { goalFile(); });
}

LevelBackup& CloudDataController::levelFile() { return open(levelFile_); }

GoalBackup& CloudDataController::goalFile() { return open(goalFile_); }

void CloudDataController::UpdateLevelData(int id, int state, int stars, int score, float playtime) {
  if (id > s_mainCamera::lastLevel) return;
  guarded([&] {
    LevelBackup& file = levelFile();
    file.record({id, state, stars, score, playtime});
    file.copyPreferences();
    // The id only decides whether to update; the value comes from the preference. With 11 in the
    // file, a win of level 12 and the preference still at 12, the file gets 12. Had the preference
    // been raised to 13 already, 13 would be stored for a level not yet won.
    if (file.highestLevel() < id) {
      file.setHighestLevel(std::min(prefs::last_unlocked_level.get(), s_mainCamera::lastLevel));
    }
    file.save();
  });
}

void CloudDataController::UpdateLevelDataOnFail() {
  guarded([&] {
    levelFile().copyPreferences();
    levelFile().save();
  });
}

void CloudDataController::UpdateGoalData(int id, const std::string& dateCompleted) {
  guarded([&] {
    // The file is written only if markCompleted reports a change.
    if (goalFile().markCompleted(id, dateCompleted)) goalFile().save();
  });
}

void CloudDataController::CheckFileAndUpdatePreferences() {
  guarded([] {
    // Does not go through levelFile(), which would make a backup from the template if none were
    // saved. A missing file thus leaves the preferences as they are.
    if (const auto file = readSaved<LevelBackup>()) file->restorePreferences();
  });
}

Ref<CloudDataController> progressBackup() { return mainCamera()->get<CloudDataController>(); }

}  // namespace game
