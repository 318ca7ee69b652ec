/*
 * Records the opening of the next lab as soon as the popup starts, then hands the lab to the map
 * when the player continues. onStart closes the popup if no lab of this game is left to open;
 * otherwise recordUnlock writes the preferences, the level table and the goal. startEpisodAnim
 * serves both the button and the back key, and reaches the map through static fields of s_menu and
 * s_menu_scroll.
 */
#include "game/menus/lab_unlocked.h"

#include <array>

#include "game/energy_goals/goal_banner.h"
#include "game/energy_goals/goals.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shops/shop_counters.h"
#include "game/social/social_facade.h"
#include "game/ui/labels.h"

namespace game {
namespace {

// The labs whose unlock completes a goal that was never shown, by that goal's id.
struct UnannouncedGoal {
  int lab;
  int goalId;
};
constexpr std::array<UnannouncedGoal, 2> kUnannouncedGoals{{{4, 7}, {5, 8}}};

// More than a test: a goal found with status 0 is completed here. False means that there was no
// such goal in the list or that its status was not 0.
bool unlockGoalOpen(int lab) {
  const std::string key = fmt::format("episodUnlock{}", lab);
  const std::optional<int> slot = findGoalSlot(key.c_str());
  if (!slot) return false;
  const goals& goal = s_mainCamera::mlist_notCompletedGoals[*slot];
  if (goal.status != 0) return false;
  completeGoal(*slot);
  return true;
}

}  // namespace

s_episodUnlocked::s_episodUnlocked() {
  onButton("btn_continue", &s_episodUnlocked::startEpisodAnim, Press{.wait = 0});
  onBackKey(&s_episodUnlocked::startEpisodAnim, kQuietAtOnce);
}

void s_episodUnlocked::onStart() {
  const std::optional<int> lab = firstLockedLab(2);
  if (!lab || *lab > labOf(s_mainCamera::lastLevel)) {
    // Nothing is left to open: progress stays as it is.
    prefs::episodToUnlock.set(0);
    allow_click = false;
    closePopup(object());
    resumeLabMap();
    return;
  }
  recordUnlock(*lab);
}

void s_episodUnlocked::recordUnlock(int lab) {
  prefs::active_episod.set(lab);
  s_menu::episod_no = lab;
  fbModule::currentLockedLab = lab + 1;
  prefs::episodUnloockedCalled.set(lab);

  const int firstLevel = firstLevelOf(lab);
  database().execute("UPDATE levelInfo SET status = 1 WHERE id = ?", {firstLevel});
  // The maximum keeps the furthest level from falling back if the player is already beyond this
  // lab's first level.
  prefs::last_unlocked_level.set(std::max(prefs::last_unlocked_level.get(), firstLevel));
  prefs::episodToUnlock.set(0);
  setText(child("message"), fmt::format("You Have Successfully Unlocked Lab {}.", lab));
  prefs::last_played_level.set(firstLevel);

  if (!unlockGoalOpen(lab)) {
    const auto unannounced = std::ranges::find(kUnannouncedGoals, lab, &UnannouncedGoal::lab);
    if (unannounced != kUnannouncedGoals.end()) {
      // Lab 4 announces goal 7 and lab 5 goal 8; other labs show no banner. The component is added
      // before the message is sent, so that it is there to receive it.
      const ObjectRef banner = goalBanner();
      banner->setActive(true);
      banner->add<s_notintroducedGoal>();
      send(banner, "updateGoalData", unannounced->goalId);
    }
  }
  // Stored now and left so: ending the game before the map's animation keeps the lab open.
  prefs::episod_status[lab].set(1);

  resetShopCounters();
  if (!prefs::labUnlockResponce.get().empty()) prefs::labUnlockResponce.set("");
  showSheet(backdrop());
}

Routine s_episodUnlocked::startEpisodAnim() {
  prefs::active_episod.set(s_menu::episod_no);
  // The map shows the lock until the pipe has filled.
  s_menu::labBeingOpened = s_menu::episod_no;
  co_await seconds(0.3);
  closePopup(object(), kCloseOrdinary);
  setLabMapLive(true);
  s_menu_scroll::do_click = 0;
  // labBeingOpened is already set, so the rebuild this asks for draws the lab locked.
  s_menu_scroll::menu_flag = true;
  s_menu::episod_unlocked = true;
  s_menu::episod_rays = true;
  s_menu_scroll::pop_up_Flag = false;
}

REGISTER_COMPONENT(s_episodUnlocked);

}  // namespace game
