/*
 * Counts losses in a row in stored preferences and decides which help a loss earns. countLoss
 * raises the count and answers; the functions that end a run clear the count and either keep a
 * waiting free power or drop it. They share the stamp FreeRetryTime: once a power has been given,
 * help waits until that stamp is a day old.
 */
#include "game/results/run_of_losses.h"

#include "game/play/cannon.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"

namespace game {
namespace {

constexpr IntPreference OncePowerGiven{"OncePowerGiven"};

constexpr int kLossesForZombies = 3;
constexpr int kLossesForPower = 5;
constexpr int kZombieOfferShowings = 3;
constexpr int kLastLevelWithFreePower = 62;

void restartDay() { prefs::FreeRetryTime.set(dateStamp()); }

bool withinDailyLimit() {
  if (OncePowerGiven.get() == 0) return true;
  const std::optional<Instant> lastHelp = parseDateStamp(prefs::FreeRetryTime.get());
  return lastHelp && secondsSince(*lastHelp) >= kSecondsPerDay;
}

bool moreZombiesWouldHelp() {
  return !scr_CannonMove::hasZombiesLeft() && prefs::ZPReload.get() >= 1 &&
         prefs::GetMoreZombiesShowed.get() < kZombieOfferShowings;
}

}  // namespace

LossHelp countLoss() {
  prefs::NumberOfRetry.add(1);
  const int losses = prefs::NumberOfRetry.get();
  // The loss is counted even when no help is due. A fifth loss inside the day earns nothing, and
  // the sixth no longer matches either number.
  if (!withinDailyLimit()) return LossHelp::None;

  if (losses == kLossesForPower && prefs::gotFreePower.get() == 0 &&
      prefs::last_played_level.get() <= kLastLevelWithFreePower) {
    prefs::gotFreePower.set(1);
    OncePowerGiven.set(1);
    restartDay();
    return LossHelp::FreePower;
  }
  return losses == kLossesForZombies && moreZombiesWouldHelp() ? LossHelp::MoreZombies : LossHelp::None;
}

void restampFreePower() {
  if (prefs::gotFreePower.get() == 1) restartDay();
}

void dropFreePower() {
  // Comes first, as it restamps only while the power is still marked as waiting.
  restampFreePower();
  prefs::gotFreePower.set(0);
}

void endRunOfLosses() {
  prefs::NumberOfRetry.set(0);
  dropFreePower();
}

void endRunOnClose() {
  prefs::NumberOfRetry.set(0);
  restampFreePower();
}

void endRunOnRestart() {
  if (prefs::NumberOfRetry.get() == kLossesForPower - 1) restartDay();
  prefs::NumberOfRetry.set(0);
}

}  // namespace game
