// The part of CloudDataController that takes in another device's backup. A faulty one changes nothing.

#include "game/services/backup_files.h"
#include "game/services/progress_backup.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/unlocks.h"

namespace game {
namespace {

constexpr int kLastMergedGoal = 10;

// Parses the whole text before the callers touch any local state; null tells them to leave it
// alone.
template <class Backup>
std::unique_ptr<Backup> readReceived(std::string_view xml) {
  try {
    return std::make_unique<Backup>(xml);
  } catch (const Error& fault) {
    logError(fmt::format("the received {} is ignored: {}", Backup::kFile, fault.what()));
    return nullptr;
  }
}

void storeLevels(const std::vector<LevelResult>& results, int highest) {
  // One transaction, so the scores and the opened levels are stored together or not at all.
  database().transaction([&] {
    for (const LevelResult& result : results) {
      // A result above the highest level would otherwise set its level to status 1 and open it.
      if (result.id > highest) continue;
      // A result carries a single playtime, so it fills both time columns.
      database().execute(
          "UPDATE levelInfo SET levelScore = ?, totalStar = ?, levelTime = ?, levelBestTime = ?, status = 1 "
          "WHERE id = ?",
          {result.score, result.stars, result.playtime, result.playtime, result.id});
    }
    // The next level opens too, unless it lies in the next lab.
    const int lastOpen = std::min(highest + 1, lastLevelOf(labOf(highest)));
    // BETWEEN includes both ends. For a highest level of 20 in a lab that ends at 25, rows 20 and
    // 21 open; if the lab ends at 20, only row 20 does.
    database().execute("UPDATE levelInfo SET status = 1 WHERE id BETWEEN ? AND ?", {highest, lastOpen});
  });
}

void openLabsUpTo(int level) {
  const int lab = labOf(level);
  // Starts at 2, so a level in lab 1 sets nothing here, while one in lab 3 sets entries 2 and 3.
  for (int reached = 2; reached <= lab; ++reached) prefs::episod_status[reached].set(1);
  prefs::last_unlocked_level.set(level);
  if (level == lastLevelOf(lab) && !isLabOpen(lab + 1)) prefs::last_level_reached.set(level);
  if (level >= s_mainCamera::lastLevel) prefs::episod_status[kSeasonalLab].set(1);
  checkLastEpisod(level);
}

}  // namespace

Routine CloudDataController::CompareLocalStausWithCloudStatus_Level(std::string xmlData) {
  co_await seconds(0.1);
  auto received = readReceived<LevelBackup>(xmlData);
  // Only a backup that is strictly further on is taken; on a tie the local one stays. The winner
  // replaces the other whole, so its scores count even where the local ones are higher.
  if (received && received->highestLevel() > levelFile().highestLevel()) {
    const int highest = received->highestLevel();
    storeLevels(received->results(), highest);
    received->restorePreferences();
    openLabsUpTo(highest);
    send(object(), "unlockStatus", highest);
    // Has to follow the steps above, which still read through `received`; the move leaves it null.
    levelFile_ = std::move(received);
    levelFile_->save();
  }
  // Sent whether or not the backup was taken, and also after a faulty one.
  send(object(), "callGPGSPopUp");
}

Routine CloudDataController::CompareLocalStausWithCloudStatus_Goal(std::string xmlData) {
  co_await seconds(1);
  auto received = readReceived<GoalBackup>(xmlData);
  if (!received) co_return;

  // Unlike the levels, received goals replace the local ones without a comparison.
  goalFile() = std::move(*received);
  goalFile().save();
  for (int id = 1; id <= kLastMergedGoal; ++id) {
    // A goal without a date is skipped, so its database row keeps the status it had.
    if (const std::optional<std::string> date = goalFile().completionDate(id)) {
      database().execute("UPDATE goalInfo SET status = 1, dateCompleted = ? WHERE id = ?", {*date, id});
    }
  }
  refillGoals();
}

}  // namespace game
