// What a lost level leaves behind in the store and the database.

#include <charconv>

#include "game/menus/lab_map.h"
#include "game/results/level_failed.h"
#include "game/results/level_goals.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shops/player_segment.h"
#include "game/social/social_handler.h"

namespace game::loss_records {
namespace {

// The time it was first noted, "_", and the level.
constexpr TextPreference FBPost_StuckOnLevel{"FBPost_StuckOnLevel"};

// Reads the level after the first underscore, and the whole rest has to be a number:
// "1700000000_42" gives 42, while "1700000000_42x" or a text without an underscore gives nothing.
std::optional<int> stuckLevelIn(const std::string& marker) {
  const size_t bar = marker.find('_');
  if (bar == std::string::npos) return std::nullopt;
  int level = 0;
  const char* first = marker.data() + bar + 1;
  const char* last = marker.data() + marker.size();
  const auto [end, fault] = std::from_chars(first, last, level);
  if (fault != std::errc() || end != last) return std::nullopt;
  return level;
}

}  // namespace

// Sums the stars of every level in the lab afresh from the table, so the win or loss just written
// has to be stored before the call.
void storeLabStars(int level) {
  const bool seasonal = inSeasonalLab();
  const int lab = seasonal ? kSeasonalLab : labOf(level);
  const int first = seasonal ? SocialHandler::specialModeLevel + 1 : firstLevelOf(lab);
  // Both ends belong to the lab, so the seasonal range starts one past specialModeLevel and holds
  // exactly kLevelsPerLab ids.
  const int last = seasonal ? SocialHandler::specialModeLevel + kLevelsPerLab : lastLevelOf(lab);
  guarded([&] {
    const std::string sql =
        fmt::format("SELECT SUM(totalStar) FROM {} WHERE id <= ? AND id >= ?", levelTable());
    prefs::episod_star[lab].set(database().queryValue(sql, {last, first}).asInt());
  });
  if (!seasonal) s_menu::episod_no = lab;
}

void resetThreeStarGoal() {
  resetThreeStarRun();
  s_level_failed::resetConditions = 1;
}

bool markLabUnlockIfDue(int level) {
  const int lab = labOf(level);
  // The level must also be the furthest one reached, so replaying the end of an earlier lab queues
  // no unlock.
  const bool due = level == lastLevelOf(lab) && level == prefs::last_level_reached.get() &&
                   prefs::episod_status[lab + 1].get() == 0 && level != s_mainCamera::lastLevel;
  if (!due) return false;
  prefs::last_played_level.set(level);
  prefs::episodToUnlock.set(lab + 1);
  prefs::active_episod.set(lab + 1);
  s_menu::episod_unlocked = true;
  return true;
}

int levelStatus(int level) {
  int status = 0;
  try {
    const std::string sql = fmt::format("SELECT status FROM {} WHERE id = ?", levelTable());
    status = database().queryValue(sql, {level}).asInt();
  } catch (const Error&) {
    // Read as locked: the panel then offers no way on.
  }
  return status;
}

void markStuckLevel(int level) {
  const std::string marker = FBPost_StuckOnLevel.get();
  // What cannot be read counts as no marker.
  const std::optional<int> noted = stuckLevelIn(marker);
  // A marker for the same level keeps the time it was first noted, and one for another level is
  // replaced even offline. Only the first marker needs a connection.
  const bool write = noted ? *noted != level : s_mainCamera::isInternetAvailable();
  if (write) FBPost_StuckOnLevel.set(fmt::format("{}_{}", s_userCategory::getUnixTimeStamp(), level));
}

}  // namespace game::loss_records
