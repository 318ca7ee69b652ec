// The goals list: how it springs back, and the trip a tapped goal leads to.

#include <algorithm>

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/goal_banner.h"
#include "game/energy_goals/goals_screen.h"
#include "game/menus/connection_error.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/results/leave_level.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_facade.h"
#include "game/social/social_handler.h"
#include "game/ui/alert.h"
#include "game/ui/buttons.h"
#include "game/ui/store_links.h"
#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(Scroller);

namespace {

// Both ways back into range take half a second, and a list pulled below its top comes to rest a little
// inside it. A touch springs the list back; a flick's glide is left to the watch that follows it.
constexpr float kAboveTime = 0.5f;
constexpr float kBelowRest = 0.2f;
constexpr int kLabOneStars = 60;
constexpr int kLabOneStarsGoal = 40;

constexpr std::string_view kFromGoals = "powerScreen";
constexpr std::string_view kFromSocial = "FaceBook";

enum class Route { Social, LabMap, StarsDone, LabOneGrid, PowerScreen };

// The first match decides. Keys of the wheel and of the goals screen itself lead to the map, where those are.
Route routeOf(std::string_view key) {
  constexpr std::string_view kOnTheMap[] = {"gameDownload",   "logInGameCenter",  "leadersBoard",
                                            "scrollLab",      "unlucky7",         "gemsWinDailySpin",
                                            "dailySpinCount", "dailySpinCoin500", "goalScreen5"};
  if (contains(key, "FB_")) return Route::Social;
  if (std::ranges::find(kOnTheMap, key) != std::end(kOnTheMap)) return Route::LabMap;
  if (key == "episodStar1") {
    return prefs::episod_star[1].get() == kLabOneStars ? Route::StarsDone : Route::LabOneGrid;
  }
  return Route::PowerScreen;
}

// Logged in, the social screen that a goal asks for; none for the other social goals.
std::string_view socialScreenFor(std::string_view key) {
  if (!fbModule::userLoggedIn()) return "Facebook_LoginPage";
  constexpr std::pair<std::string_view, std::string_view> kScreens[] = {
      {"FB_invite", "MainPage_InviteFri"},
      {"FB_askEnergy", "FB_Ask_For_Energy"},
      {"FB_brag", "Facebook_OverAllList"},
      {"FB_sendEnergy", "Facebook_OverAllList"},
  };
  const auto screen = std::ranges::find(kScreens, key, &std::pair<std::string_view, std::string_view>::first);
  return screen == std::end(kScreens) ? "" : screen->second;
}

}  // namespace

Scroller::Scroller() {
  springs = {.aboveTime = kAboveTime, .belowRest = kBelowRest, .onTouch = true, .afterGlide = false};
  listen("setPos", &Scroller::setPos);
}

// A popup that the list handed the player to still covers the menus, which must not take the back key as a
// wish to quit.
Scroller::~Scroller() {
  s_menu_scroll::pop_up_Flag = handedOver_ || ScreenCalled == kFromSocial || ScreenCalled == kFromGoals;
}

void Scroller::onStart() { ScreenCalled.clear(); }

void Scroller::setPos(int yVal) { setPos1(static_cast<float>(yVal)); }

ObjectRef Scroller::screen() const { return owner().root(); }

void Scroller::onUpdate() {
  ListScroller::onUpdate();
  if (allowClick && s_touch_handler::allow_backPress && input().takeBackKey()) {
    allowClick = false;
    send(screen(), "closeGoal");
  }
}

void Scroller::onTap(const Touch& touch) {
  if (!allowClick) return;
  const ObjectRef hit = pick(touch.point);
  if (!hit) return;
  const ObjectRef row = hit->parent() ? hit->parent()->parent() : ObjectRef();
  if (hit->name() == "mainBox" && row && contains(row->name(), "notcompleted")) {
    accept();
    start(onGo_click(row));
  } else if (hit->name() == "btn_close" && hit->isWithin(*screen())) {
    accept();
    start(closeGoalButton(hit));
  }
}

void Scroller::accept() {
  allowClick = false;
  playOwnSound(object());
  stopTweens(object());
}

Routine Scroller::closeGoalButton(ObjectRef button) {
  punchScale(button, {0.5f, 0.5f, 0}, linear(0.5f));
  co_await seconds(0.3);
  send(screen(), "closeGoal");
}

Routine Scroller::onGo_click(ObjectRef row) {
  s_goal::goal_active = false;
  const int number = digitsOf(row->name()).value_or(0);
  const std::string key = number >= 1 && number <= std::ssize(rowKeys) ? rowKeys[number - 1] : "";
  co_await seconds(0.3);

  switch (routeOf(key)) {
    case Route::Social:
      if (!s_mainCamera::isInternetAvailable()) {
        ShopDetails_Weapon::last_Screen = ShopRoute::GoalClick;
        handedOver_ = true;
        closePopup(screen(), kStacked);
        co_await seconds(kStacked);
        openAlert<s_connectionError>(kStacked);
        co_return;
      }
      ScreenCalled = kFromSocial;
      co_await callEpisodScreen();
      if (const std::string_view screen = socialScreenFor(key); !screen.empty()) {
        sendOptional(sceneObject("menu"), screen);
      }
      co_return;
    case Route::LabMap:
      co_await callEpisodScreen();
      // The maker's other games are where that goal is done.
      if (key == "gameDownload" && s_mainCamera::isInternetAvailable()) {
        if (storeMissing(SocialHandler::MoreAppsUrl)) co_return openConnectionNoteOverMenu();
        platform::device().links().open(SocialHandler::MoreAppsUrl);
      }
      co_return;
    case Route::StarsDone:
      if (const ObjectRef carrier = instantiate("prefab/goal_notIntroduced")) {
        carrier->add<s_notintroducedGoal>();
        send(carrier, "updateGoalData", kLabOneStarsGoal);
      }
      co_await callpowerScreen();
      co_return;
    case Route::LabOneGrid:
      s_menu::episod_no = 1;
      co_await callLevelScreen();
      co_return;
    case Route::PowerScreen: co_await callpowerScreen(); co_return;
  }
}

// From a level, the goals screen closes after a moment and the menus take the level's place.
Routine Scroller::leaveLevelForMenus() {
  s_menu::episod_no = labOf(currentLevel());
  s_menu_scroll::menu_flag = true;
  co_await seconds(0.5);
  closePopup(screen(), kCloseOrdinary);
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  enterMenus();
}

// Both ways to the menus leave the goals screen, and the level under it if there is one, the same way.
Routine Scroller::leaveForMenus() {
  s_goal::goal_active = false;
  if (inLevel()) {
    co_await leaveLevelForMenus();
  } else {
    closePopup(screen(), kCloseOrdinary);
    co_await seconds(0.3);
  }
  hideMenuScreens();
  s_levelPower::markLeft();
}

Routine Scroller::callEpisodScreen() {
  co_await leaveForMenus();
  showLabMap();
  send(mainCamera(), "update_Data");
  s_menu_scroll::release();
}

Routine Scroller::callLevelScreen() {
  co_await leaveForMenus();
  showCounters();
  showLevelGrid();
  s_menu_scroll::release();
}

Routine Scroller::callpowerScreen() {
  s_goal::goal_active = false;
  handedOver_ = true;
  closePopup(screen(), kStacked);
  co_await seconds(kStacked);
  // Set first: the free refill's note goes on to the power screen by itself.
  setCurrentLevel(prefs::last_played_level.get());
  // A seasonal level is played in its own lab's mode; with that lab shut, the way on is the last level
  // reached.
  if (currentLevel() > SocialHandler::specialModeLevel) {
    if (isLabOpen(kSeasonalLab)) {
      SocialHandler::specialMode = SocialHandler::kSeasonalMode;
    } else {
      setCurrentLevel(std::min(prefs::last_unlocked_level.get(), s_mainCamera::lastLevel));
    }
  }
  if (!canAfford(Currency::Energy, 1)) {
    offerEnergyRefill(ShopRoute::GoalScreen, kStacked);
    co_return;
  }
  s_levelPower::level_power_flag = true;
  s_menu_scroll::pop_up_Flag = true;
  if (!labMapScreen()->active()) ScreenCalled = kFromGoals;
  s_menu_scroll::do_click = inLevel() ? 2 : 1;
  if (ScreenCalled.empty()) setLabMapLive(false);
  // The slots go back to rest before the level's own are built.
  if (const ObjectRef power = powerScreen()) {
    power->setActiveWithDescendants(true);
    send(power, "resetAllValue");
  }
  openPowerScreen(kStacked);
}

}  // namespace game
