// Leaving the power screen without playing: back to where it was opened from, or on to a lab's unlock.

#include "game/energy_goals/goals_screen.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/powers/power_screen_parts.h"
#include "game/results/run_of_losses.h"
#include "game/shell/labs.h"
#include "game/shell/music.h"

namespace game {
namespace {

constexpr std::string_view kFromGoals = "powerScreen";

}  // namespace

// All three ways back share the closing of the overlay and backdrop, then part by where the screen
// was opened. The button is empty when the back key was used, so there is nothing to punch.
// play_clicked stays set, which keeps further taps out while the routine waits.
Routine s_levelPower::OnClose(ObjectRef button) {
  if (popup) scaleTo(popup, {.x = 0, .y = 0}, {.time = 0.3f, .ease = Ease::InBack});
  lockPlay(false);
  lowerBackdrop();
  // Must come before the comparison below: a "powerScreen" left over while the main screen is
  // hidden would otherwise lead to the goals.
  if (!sceneObject("menu/main_screen")->active()) Scroller::ScreenCalled.clear();

  play_clicked = true;
  if (button) punchButton(button);
  if (Scroller::ScreenCalled == kFromGoals) {
    s_menu_scroll::do_click = kMenusHeldByLevel;
    Scroller::ScreenCalled.clear();
    co_await seconds(0.5);
    co_await backToGoals();
  } else if (!inLevel()) {
    s_menu_scroll::do_click = kMenusHeldByLevel;
    co_await seconds(0.5);
    co_await backToGridFromMenus();
  } else {
    s_menu_scroll::do_click = kMenusHeldOverResults;
    s_goal::goal_active = false;
    co_await seconds(0.5);
    co_await backToGridOverLevel();
  }
  // The shrinking takes 0.3 seconds and each branch waits at least 0.5, so the overlay is gone
  // from view before it is destroyed.
  if (popup) destroy(popup);
  popup = {};
}

Routine s_levelPower::backToGoals() {
  resetAllValue();
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  openPopup("prefab/goalScreen", kStacked);
}

Routine s_levelPower::backToGridFromMenus() {
  resetAllValue();
  showCounters();
  closePopup(object());
  send(mainCamera(), "update_Data");
  showLevelGrid();
  resumeMusic();
  s_menu_scroll::release();
  co_return;
}

Routine s_levelPower::backToGridOverLevel() {
  restampFreePower();
  resetAllValue();
  // The grid is to open on the lab of the level being left, so the lab is worked out before
  // enterMenus().
  s_menu::episod_no = labOf(currentLevel());
  closePopup(object());
  enterMenus();
  showLevelGrid();
  s_menu_scroll::release();
  co_return;
}

void s_levelPower::unlockEpisod() {
  play_clicked = true;
  if (inLevel()) {
    s_goal::goal_active = false;
    restampFreePower();
  }
  resetAllValue();
  closePopup(object(), kStacked);
  if (inLevel()) enterMenus();
  showLabMap(false);
  s_menu_scroll::release();
  send(mainCamera(), "unlockNewEpisod");
}

}  // namespace game
