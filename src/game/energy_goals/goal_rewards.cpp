// Paying completed goals, and filling their slots again.

#include <algorithm>

#include "game/energy_goals/goals.h"
#include "game/menus/lab_map.h"
#include "game/services/progress_backup.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/database_setup.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/shell/wallet.h"

namespace game {
namespace {

// "ddMMyyyy"
std::string today() {
  const std::chrono::year_month_day date = localDate();
  return fmt::format("{:02}{:02}{:04}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
}

void payReward(Currency unit, int amount) {
  if (unit < Currency::Coins || unit > Currency::Energy) return;
  if (unit == Currency::Coins) prefs::coinsEarned.add(amount);
  if (unit == Currency::Gems) prefs::gemsEarned.add(amount);
  earn(unit, amount);
}

// The goals that are due to be active, with the progress of those that already are.
std::vector<goals> dueGoals() {
  const std::vector<goals>& active = s_mainCamera::mlist_notCompletedGoals;
  std::vector<goals> due = readOpenGoals(kActiveGoals);
  for (goals& goal : due) {
    const auto same = std::ranges::find(active, goal.id, &goals::id);
    if (same != active.end()) goal.currentValue = same->currentValue;
  }
  return due;
}

}  // namespace

bool payGoal(int id) {
  const std::string date = today();
  const int changed = database().execute(
      "UPDATE goalInfo SET status = 1, dateCompleted = ? WHERE id = ? AND status = 0", {date, id});
  if (changed == 0) return false;

  s_menu::newGoal = 1;
  progressBackup()->UpdateGoalData(id, date);
  const SqlRow reward =
      database().query("SELECT rewardUnit, rewardQty FROM goalInfo WHERE id = ?", {id}).at(0);
  payReward(static_cast<Currency>(reward[0].asInt()), reward[1].asInt());
  // Now, so that a game killed during the banner does not hand this goal's progress to another.
  storeGoalProgress();
  return true;
}

void refillGoals() {
  s_mainCamera::mlist_notCompletedGoals = dueGoals();
  storeGoalProgress();
}

void storeGoalProgress() {
  const std::vector<goals> due = dueGoals();
  for (int slot = 0; slot < kActiveGoals; ++slot) {
    prefs::goalPrefs[slot + 1].set(slot < std::ssize(due) ? due[slot].currentValue : 0);
  }
}

}  // namespace game
