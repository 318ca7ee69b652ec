// The app hub's start, and the goals that it counts.

#include "game/shell/app_hub.h"

#include "game/play/level_builder.h"
#include "game/play/level_controller.h"
#include "game/play/power_purchase.h"
#include "game/shell/database_setup.h"
#include "game/shell/first_run_restore.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/shell/unlocks.h"
#include "game/shops/coin_shop.h"
#include "game/shops/offers.h"
#include "game/shops/player_segment.h"
#include "platform/device.h"
#include "platform/fatal.h"

namespace game {

namespace {

// A new version may ask for a review again.
void noteVersion() {
  // The review mark is cleared once per version code; later starts find the code equal and leave
  // it alone.
  if (prefs::VERSIONCODE.get() == s_mainCamera::CURRENTVERSIONCODE) return;
  prefs::VERSIONCODE.set(s_mainCamera::CURRENTVERSIONCODE);
  prefs::DoneReview.set(0);
}

void storePrices() {
  // Written at each start, so prices changed here replace those already stored.
  prefs::energyGems.set(9);
  prefs::dailySpinGems.set(10);
  prefs::halloweenprice.set(2500);
}

void countForGoals(std::initializer_list<GoalKey> keys, int amount = 1) {
  countGoal(keys, amount, GoalScope::UntilOneCompletes);
}

}  // namespace

bool s_mainCamera::isInternetAvailable() { return platform::device().network().reachable(); }

s_mainCamera::s_mainCamera() {
  listen("collectCoins", &s_mainCamera::collectCoins);
  listen("spendCoins", &s_mainCamera::spendCoins);
  listen("spendGems", &s_mainCamera::spendGems);
  // Each message counts as one refill, through the default amount.
  listen("checkEnergyGoal", [] { countForGoals({"energyRefill2"}); });
  listen("setServerTime", [this] { runClock(setServerTime()); });
  listen("unlockStatus", &s_mainCamera::restoreUnlocks);
  listen("GPGS_TimeoutCalled", &s_mainCamera::GPGS_TimeoutCalled);
}

void s_mainCamera::onStart() {
  // Before anything is stored, so that a first launch that fails here is still the first at the next try.
  try {
    openDatabase();
  } catch (const Error& failure) {
    // gameStarted is still false, so a pause or quit from here on does not store balances that
    // were never loaded.
    return platform::giveUp(failure.what());
  }
  repairPreferences();

  FillBikeModeLevels();
  noteVersion();
  StartTime = initialtimer;
  // Read before setUpFirstLaunch, which stores the mark that this tests.
  const bool firstLaunch = prefs::LoadBefore.get().empty();
  if (firstLaunch) setUpFirstLaunch();
  // The balances come after the first-launch values, which they read, and before the clock, which
  // may add energy for the time away.
  energy = prefs::TotalEnergy.get();
  Coins = prefs::TotalCoins.get();
  Gems = prefs::TotalGems.get();
  // A first launch has no earlier stamp to credit, so it only stamps the present time; later
  // launches catch up from the stored one.
  runClock(firstLaunch ? setServerTime() : ReadServerTime());
  // From here on a pause or quit saves the state and schedules the reminders.
  gameStarted = true;

  loadData(firstLaunch);
  prefs::gameLoadCount.add(1);
  storePrices();
  ShopDetails_Weapon::XMlDownloaded = false;
  // The reminder's reward is paid first, and its result keeps a launch that came from a reminder
  // out of the session count.
  manage_session(checklocalnotification(/*launch=*/true));
}

void s_mainCamera::setUpFirstLaunch() {
  prefs::TotalCoins.set(0);
  prefs::TotalGems.set(0);
  prefs::TotalEnergy.set(FullEnergy);
  prefs::episod_status[kSeasonalLab].set(0);
  for (int lab = 1; lab <= kLabCount; ++lab) {
    // Stores 1 for the first lab and 0 for the others.
    prefs::episod_status[lab].set(lab == 1);
    if (lab != 2) prefs::episod_star[lab].set(0);  // saved games have no such key for lab 2 at first
  }
  prefs::FreeRetryTime.set(dateStamp());
  // Stored after the starting values, so a setup cut short before this point is done again at the
  // next launch.
  prefs::LoadBefore.set("true");
  send(object(), "setBloodOpecity", 1);
}

void s_mainCamera::loadData(bool firstLaunch) {
  if (firstLaunch) guarded(checkForClearData);
  owner().add<s_userCategory>();
  owner().add<s_newOffers>();
  start(getInappPrices());
  guarded(create_NewTable);
  attach_scripts();
}

void s_mainCamera::attach_scripts() {
  owner().add<ReadFullLevel>();
  owner().add<scr_MC_Play>();
  owner().add<PowerPurchase>();
  owner().add<s_touch_handler>();
  guarded(getZombieCount);
  guarded(getNotCompletedCount);
  countForGoals({"gameLoad15"});
  s_userCategory::getUserData();
  // A player from before the segment was kept is classified once, by the progress made.
  if (prefs::ExistingUser.get() == 0 && prefs::last_unlocked_level.get() > 1)
    s_userCategory::setExisting_userCategory();
  // Set for new players too, so that their later progress does not get them classified as existing
  // ones.
  prefs::ExistingUser.set(1);
}

Routine s_mainCamera::restoreUnlocks(int levelsReached) { return unlockStatus(levelsReached); }

// These three hooks pass the amount on as goal progress: 300 coins count as 300, not as one event.
// They leave the balance itself alone.
void s_mainCamera::collectCoins(int amount) {
  countForGoals({"coinsCollect5000", "coinsCollect10000"}, amount);
}

void s_mainCamera::spendCoins(int amount) { countForGoals({"coinsSpend2000", "coinsSpend10000"}, amount); }

void s_mainCamera::spendGems(int amount) { countForGoals({"gemsSpend5", "gemsSpend15"}, amount); }

}  // namespace game
