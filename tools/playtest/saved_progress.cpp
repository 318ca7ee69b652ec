/*
 * Writes the saved state of a player who has come as far as a given level, without playing there.
 * storeProgress checks the level, opens the database if need be, and then stores the returning
 * player and either the regular or the seasonal progress in one transaction. Throughout, the level
 * given is the next one to play: those before it count as won.
 */
#include "playtest/saved_progress.h"

#include "game/powers/power_ids.h"
#include "game/shell/app_hub.h"
#include "game/shell/database_setup.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/shell/unlocks.h"
#include "game/social/social_handler.h"
#include "platform/device.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kFirstSeasonalLevel = SocialHandler::specialModeLevel + 1;
constexpr int kEnergyNoteLevel = kLastFreeLevel + 1;

// What the first launch leaves behind, no wish for a review, and the free energy refill already taken.
void storeReturningPlayer() {
  prefs::NewGDPRPrivacy.set(1);
  prefs::LoadBefore.set("true");
  prefs::gameLoadCount.set(2);
  prefs::BloodStatus.set(1);
  prefs::episod_status[1].set(1);
  prefs::LocalTime.set(dateStamp());
  prefs::FreeRetryTime.set(dateStamp());
  prefs::ExistingUser.set(1);
  prefs::VERSIONCODE.set(s_mainCamera::CURRENTVERSIONCODE);
  prefs::DoneReview.set(1);
  prefs::ReloadEnergy.set("reloaded");
}

// For level 5, rows 1 to 5 get their status set, but only 1 to 4 get a star, a score and times:
// the fifth is open and not yet won. The table's name is formatted in, because SQL takes no
// placeholder for it, so pass only names fixed in the code.
void storeWins(std::string_view table, int level) {
  database().execute(fmt::format("UPDATE {} SET status = 1 WHERE id <= ?", table), {level});
  database().execute(
      fmt::format(R"(UPDATE {} SET totalStar = 1, levelScore = 1000, levelTime = 30, levelBestTime = 30,
                                    totalRetry = 1 WHERE id < ?)",
                  table),
      {level});
}

void storeAnnouncements(int level) {
  for (const PowerInfo& power : kPowers) {
    // A power introduced at this very level is left out, since its introduction is still to come
    // when the level is played. The zombies below are counted by the same rule.
    if (power.introductionLevel == PowerInfo::kNeverIntroduced || power.introductionLevel >= level) continue;
    const bool isSkip = power.id == power_id::kSkip;
    prefs::power_unlocked[power.unlockNumber].set(isSkip ? power_unlock::kInstructionSeen
                                                         : power_unlock::kUnlocked);
  }
  checkPowerValues();
  const auto zombies = std::ranges::count_if(kZombieIntroductionLevels, [&](int at) { return at < level; });
  prefs::zombie_unlocked.set(static_cast<int>(zombies));
  prefs::reduce_energy.set(level > kEnergyNoteLevel);
}

void storeRegularProgress(int level) {
  storeWins("levelInfo", level);
  storeAnnouncements(level);
  // One past the last level means that all are won. No lab belongs to that number, so the labs and
  // the level prefs stop at the last level, while the wins use the number as given.
  const int furthest = std::min(level, s_mainCamera::lastLevel);
  for (int lab = 1; lab <= labOf(furthest); ++lab) {
    prefs::episod_status[lab].set(1);
    // Wins in this lab, at one star each, up to its size. If a lab began at level 21 and had 20
    // levels, level 25 would give 4 stars and level 50 would give 20.
    prefs::episod_star[lab].set(std::min(level - firstLevelOf(lab), kLevelsPerLab));
    // Each finished lab overwrites the one before, so the last level of the latest finished lab
    // stays. Within the first lab nothing is stored.
    if (level > lastLevelOf(lab)) prefs::last_level_reached.set(lastLevelOf(lab));
  }
  prefs::active_episod.set(labOf(furthest));
  prefs::last_unlocked_level.set(furthest);
  prefs::last_played_level.set(furthest);
}

void storeSeasonalProgress(int level) {
  storeWins("special_edition", level);
  prefs::episod_status[kSeasonalLab].set(1);
  prefs::episod_star[kSeasonalLab].set(level - kFirstSeasonalLevel);
}

}  // namespace

Database& gameDatabase() {
  // Opens the database only when there is no connection yet, so it can be called again, or once
  // the game has opened it.
  if (!s_mainCamera::dbcon) {
    installDatabase();
    openDatabase();
  }
  return database();
}

void storeProgress(int level) {
  const bool seasonal = level >= kFirstSeasonalLevel && level < kFirstSeasonalLevel + kLevelsPerLab;
  // Checked before the database is touched, so a wrong number changes nothing. The regular range
  // goes one past the last level, for a game won to the end; the seasonal range stops at its last
  // level.
  if (!seasonal && (level < 1 || level > s_mainCamera::lastLevel + 1))
    throw Error("there is no level {}", level);
  gameDatabase().transaction([&] {
    create_NewTable();
    storeReturningPlayer();
    seasonal ? storeSeasonalProgress(level) : storeRegularProgress(level);
  });
}

}  // namespace playtest
