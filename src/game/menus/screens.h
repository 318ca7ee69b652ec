#pragma once

#include "game/common.h"
#include "game/ui/presenter.h"

// Switching between the screens under "menu". The click lock and the popup flag are the caller's, unless a
// function says otherwise: see s_menu_scroll::release().
namespace game {

inline constexpr std::string_view kPowerScreenName = "power_screen";

ObjectRef labMapScreen();
ObjectRef levelGridScreen();
// Made when it is first asked for, and parked between uses.
ObjectRef powerScreen();
// "inapp", the parent of the shops' pages.
ObjectRef shopContainer();

// Enable or disable a screen's two behaviours: s_menu and s_menu_scroll; s_level and s_level_lock.
void setLabMapLive(bool live);
void setLevelGridLive(bool live);

// Switches on the coin, gem and energy counters.
void showCounters();
// Switches off all under "gameplay_top", but not that object, which is later found by its name.
void hideLevelHud();
// Ends level mode: the counters take the place of the level's HUD.
void enterMenus();
// Switches off everything under "menu" but the counters.
void hideMenuScreens();

// Sets menu_flag and episod_rays, so that the map rebuilds and redraws itself.
void refreshLabMap();
// The refreshed map and the counters, in place of the level grid. It is not `live` under an unlock popup.
void showLabMap(bool live = true);
// Wakes the map that a popup put to sleep, at the lab last opened, and releases the click lock.
void resumeLabMap();
// The grid of s_menu::episod_no, or of the seasonal lab, in place of the map. Clears the popup flag.
void showLevelGrid();
// From the grid back to the map, which either takes taps again or announces a newly unlocked lab.
void leaveLevelGrid();

// Puts the map to sleep under "prefab/episodUnlocked".
void openLabUnlockedPopup(float time = kOpenOrdinary);
// Slides it in for the current level, which first announces any power or zombie that is new there.
void openPowerScreen(float time = kOpenOrdinary);
// Takes a reusable popup out of sight at once.
void parkPopup(ObjectRef popup);

}  // namespace game
