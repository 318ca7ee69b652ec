/*
 * Carries a win into the level table and the progress keys. The old row is read and merged with
 * the win before saveResult overwrites it, and storeLabSums adds up the table itself, so it must
 * follow the save to include the win. Every statement names the table in use, which lets the same
 * code serve the seasonal lab; there the backup and the keys written by unlockNextLevel are left
 * alone.
 */
#include "game/results/level_save.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/menus/lab_map.h"
#include "game/services/progress_backup.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/social/social_handler.h"

namespace game {
namespace {

constexpr TextPreference daysStuckon40{"daysStuckon40"};  // Unix time; read by the offers
constexpr int kStuckLevel = 40;
constexpr int kFirstLabEnd = 20;

// The table is always one of two fixed names, never text from elsewhere.
std::string statement(std::string_view pattern) { return fmt::format(fmt::runtime(pattern), levelTable()); }

bool isLevelOpen(int level) {
  return database().queryValue(statement("SELECT status FROM {} WHERE id = ?"), {level}).asInt() != 0;
}

bool endsLabBeforeLockedOne(int level) { return level % kLevelsPerLab == 0 && !isLabOpen(labOf(level) + 1); }

}  // namespace

StoredResult readStoredResult(int level) {
  const auto rows = database().query(
      statement("SELECT totalRetry, levelScore, levelTime, levelBestTime, totalStar FROM {} WHERE id = ?"),
      {level});
  // The defaults stand for a level never won, with a best time of 0.
  if (rows.empty()) return {};
  const SqlRow& row = rows.front();
  return {row[0].asInt(), row[1].asInt(), row[2].asFloat(), row[3].asFloat(), row[4].asInt()};
}

SavedResult mergeResult(const StoredResult& stored, int stars, int score, float playTime) {
  // A stored 0 means no time yet, not a record. With 30 stored, a win in 25 seconds becomes the
  // best time, while one in 40 leaves it and can only raise the longest.
  const bool faster = stored.bestTime == 0 || stored.bestTime > playTime;
  return {.stars = std::max(stars, stored.stars),
          .score = std::max(score, stored.bestScore),
          .longestTime = std::max(playTime, stored.longestTime),
          .bestTime = faster ? playTime : stored.bestTime};
}

void saveResult(int level, const SavedResult& result) {
  // An UPDATE changes nothing when the id has no row, so the level's row must already exist.
  database().execute(
      statement("UPDATE {} SET levelScore = ?, levelTime = ?, levelBestTime = ?, totalStar = ? WHERE id = ?"),
      {result.score, double{result.longestTime}, double{result.bestTime}, result.stars, level});
  if (!inSeasonalLab())
    progressBackup()->UpdateLevelData(level, 1, result.stars, result.score, result.bestTime);
}

void unlockNextLevel(int level) {
  const int next = level + 1;
  const bool nextLabOpen = isLabOpen(labOf(level) + 1);
  const bool endsLab = level == lastLevelOf(labOf(level));
  // A level already open is skipped, so replaying an old level does not move last_unlocked_level
  // back. At a lab's end the next level opens only if its lab is open, or if this is lastLevel.
  if (!isLevelOpen(next) && (!endsLab || level == s_mainCamera::lastLevel || nextLabOpen)) {
    database().execute(statement("UPDATE {} SET status = 1 WHERE id = ?"), {next});
    if (!inSeasonalLab()) prefs::last_unlocked_level.set(next);
  }
  // Holds both progress keys at this level while the next lab is locked. It comes last, so it
  // overrides what the branch above may have set.
  if (!inSeasonalLab() && endsLabBeforeLockedOne(level)) {
    prefs::last_level_reached.set(level);
    prefs::last_unlocked_level.set(level);
  }
}

LabSums storeLabSums(int level) {
  // A level begun without a lab chosen counts for its own lab, not the seasonal one.
  int lab = s_menu::episod_no;
  if (!inSeasonalLab() && lab < 1) lab = labOf(level);
  const int top = inSeasonalLab() ? SocialHandler::specialModeLevel + kLevelsPerLab : lastLevelOf(lab);
  if (inSeasonalLab()) lab = kSeasonalLab;

  // TOTAL gives 0 where SUM would give null for a range without rows, and an aggregate without
  // grouping returns one row, so at(0) finds it.
  const SqlRow sums = database()
                          .query(statement("SELECT TOTAL(totalStar), TOTAL(levelScore) FROM {} "
                                           "WHERE id BETWEEN ? AND ?"),
                                 {top - kLevelsPerLab + 1, top})
                          .at(0);
  const LabSums result{lab, sums[0].asInt(), sums[1].asInt()};
  // Changed only after the sum has used the old value; a second call would sum the level's own
  // lab.
  s_menu::episod_no = labOf(level);
  prefs::episod_star[lab].set(result.stars);
  return result;
}

bool prepareLabUnlock(int level) {
  // Written only while the key is empty, so later wins keep the first time.
  if (level == kStuckLevel && !isLabOpen(labOf(level) + 1) && daysStuckon40.get().empty()) {
    daysStuckon40.set(unixStamp());
  }
  // last_level_reached is among the keys unlockNextLevel writes, so that call belongs before this
  // one.
  if (level != kFirstLabEnd || prefs::last_level_reached.get() != kFirstLabEnd || isLabOpen(2)) return false;
  prefs::active_episod.set(2);
  prefs::last_played_level.set(kFirstLabEnd);
  prefs::episodToUnlock.set(2);
  s_menu::episod_unlocked = true;
  return true;
}

}  // namespace game
