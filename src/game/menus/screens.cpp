/*
 * Switches between the lab map, the level grid and the power screen by setting objects active and
 * enabling their behaviours, two separate steps that the show functions keep together. Requests to
 * redraw travel through static flags such as menu_flag and level_flag, which are set here for the
 * screens to pick up.
 */
#include "game/menus/screens.h"

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/level_pages.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/shell/prefs.h"

namespace game {

ObjectRef labMapScreen() { return sceneObject("menu/main_screen"); }

ObjectRef levelGridScreen() { return sceneObject("menu/level_screen"); }

ObjectRef powerScreen() {
  const ObjectRef menu = sceneObject("menu");
  if (const ObjectRef existing = menu->findChild(kPowerScreenName)) return existing;
  const ObjectRef made = instantiate(kPowerScreenName, menu);
  // The lookup above goes by this name, so a copy left with another name would not be found and a
  // second would be made.
  if (made) made->setName(std::string(kPowerScreenName));
  return made;
}

ObjectRef shopContainer() { return sceneObject("otherScreen/inapp"); }

void setLabMapLive(bool live) {
  labMapScreen()->get<s_menu>()->setEnabled(live);
  labMapScreen()->child("main_design")->get<s_menu_scroll>()->setEnabled(live);
}

void setLevelGridLive(bool live) {
  const ObjectRef pages = levelGridScreen()->child("level_select");
  pages->get<s_level>()->setEnabled(live);
  pages->child("level_container")->get<s_level_lock>()->setEnabled(live);
}

void showCounters() {
  sceneObject("menu/buttons")->setActiveWithDescendants(true);
  sceneObject("menu/btn_energy")->setActiveWithDescendants(true);
}

void hideLevelHud() {
  const ObjectRef hud = find("gameplay_top");
  if (!hud) return;  // no level has been played yet
  hud->setActiveWithDescendants(false);
  // The first call switched off the top object as well; its children stay off.
  hud->setActive(true);
}

void enterMenus() {
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  hideLevelHud();
  showCounters();
  send(mainCamera(), "update_Data");
}

void hideMenuScreens() {
  for (const ObjectRef& screen : sceneObject("menu")->children()) screen->setActiveWithDescendants(false);
  // The counters also lie under "menu", so the loop has just switched them off.
  showCounters();
}

void refreshLabMap() {
  s_menu_scroll::menu_flag = true;
  s_menu::episod_rays = true;
}

void showLabMap(bool live) {
  levelGridScreen()->setActiveWithDescendants(false);
  setLevelGridLive(false);
  s_levelPower::markLeft();
  refreshLabMap();
  showCounters();
  setLabMapLive(live);
  labMapScreen()->setActiveWithDescendants(true);
}

void resumeLabMap() {
  setLabMapLive(true);
  // Brings the lab number in memory back in line with the stored one before the redraw.
  s_menu::episod_no = prefs::active_episod.get();
  refreshLabMap();
  s_menu_scroll::do_click = 0;
}

void showLevelGrid() {
  labMapScreen()->setActiveWithDescendants(false);
  setLabMapLive(false);
  s_levelPower::markLeft();
  s_menu_scroll::pop_up_Flag = false;
  setLevelGridLive(true);
  levelGridScreen()->setActiveWithDescendants(true);
  // Asks s_level_lock to fill the grid again, as the lab may differ from the one last shown.
  s_level_lock::level_flag = true;
}

void leaveLevelGrid() {
  // The map goes live only when no unlock is pending. Otherwise it stays asleep beneath the popup,
  // and the click lock is not released here.
  const bool unlockPending = s_menu::episod_unlocked;
  showLabMap(!unlockPending);
  if (unlockPending) return openLabUnlockedPopup();
  s_menu_scroll::release();
}

void openLabUnlockedPopup(float time) {
  setLabMapLive(false);
  openPopup("prefab/episodUnlocked", time);
}

void openPowerScreen(float time) {
  const ObjectRef screen = powerScreen();
  if (!screen) return;
  screen->setActiveWithDescendants(true);
  // While this is set, s_level reads no touches, so the grid beneath does not react to taps meant
  // for this screen.
  s_levelPower::levelPower_Active = true;
  send(screen, "checkForPowerUnlock");
  openPopup(screen, time);
}

void parkPopup(ObjectRef popup) {
  // A tween still running would carry the popup back from its parking place.
  stopTweens(popup);
  popup->setPosition(popup->name() == kPowerScreenName ? Vec3(kOffRight, 0.15f, -5) : Vec3(kOffRight, 0, -7));
  popup->setActiveWithDescendants(false);
}

}  // namespace game
