/*
 * Asks for confirmation and, on Yes, puts the game back to its start. The wipe goes through three
 * stores in turn: the database tables, the saved preferences, and the static fields that scenes
 * share. Static fields outlive a change of scene, so they are reset by hand before the load screen
 * replaces the scenes. On No the popup slides away, its backdrop fades and the settings popup is
 * told.
 */
#include "game/menus/progress_reset.h"

#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/settings_popup.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/results/pause_menu.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/shell/wallet.h"
#include "game/social/social_handler.h"
#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(s_resetGame);

namespace {

constexpr float kSlide = 0.25f;
constexpr float kSheetDepth = -8.7f;
constexpr float kSheetFade = 0.3f;
constexpr Vec3 kWaitingPlace{kOffRight, 0.15f, -9};

// Level results and goals go together, before the preferences that point into them.
void resetTables() {
  database().transaction([] {
    database().execute(
        "Update levelInfo set totalRetry = 0,levelScore = 0,levelTime = 0,levelBestTime = 0,totalStar = "
        "0,status = 0");
    // Must follow the update above, which sets the status of each level to 0, level 1 included.
    database().execute("Update levelInfo set status = 1 WHERE levelNo = 1");
    database().execute("Update goalInfo set status = 0");
  });
}

// A missing or damaged stamp counts from now, so the energy clock starts afresh.
std::string energyClockStamp() {
  const std::string stored = prefs::LocalTime.get();
  return parseDateStamp(stored) ? stored : dateStamp();
}

// The game starts again as a fresh run would find it.
void resetStatics() {
  SocialHandler::specialMode.clear();
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  scr_MC_Play::level_complete_called = scr_MC_Play::kNotWon;
  scr_MC_Play::clearOutcome();
  s_menu_scroll::do_click = 0;
  s_menu_scroll::pop_up_Flag = false;
  s_menu_scroll::menu_flag = false;
  s_menu::episod_rays = false;
  s_menu::episod_unlocked = false;
  s_menu::newGoal = 0;
  s_touch_handler::allow_backPress = true;
  s_levelPower::markLeft();
  s_levelPower::level_power_flag = false;
  s_pause::InstructionsOnScreen = 0;
  scr_CannonMove::allowCannonMove = 1;
  scr_CannonMove::allowTouch = 0;
}

}  // namespace

s_resetGame::s_resetGame() {
  // Set back to true at the end of onCreate().
  allow_click = false;  // until it has set itself up
  onButton("btn_yes", &s_resetGame::resetAndRestart);
  onButton("btn_no", &s_resetGame::OnNoClick);
  onBackKey(&s_resetGame::OnNoClick, kQuietAtOnce);
}

void s_resetGame::onCreate() {
  FB_Black = socialBackdrop();
  show("Reset Game", "Are You Sure You Want To Remove\nAll Your Score And Reset All Levels?");
  offer({"btn_yes", "YES", "buy-btn", -1.97f}, {"btn_no", "NO", "red-btn", 1.78f});
  owner().audio()->clip = "MainButton";

  owner().setPosition(kWaitingPlace);
  moveTo(object(), {.x = 0}, linear(kSlide));
  if (s_SettingScreen::sound_status == 1) playOwnSound(object());
  showSheet(FB_Black, 1, kSheetFade);
  // Only the depth changes; x and y stay as showSheet() left them.
  const Vec3 sheet = FB_Black->localPosition();
  FB_Black->setLocalPosition({sheet.x, sheet.y, kSheetDepth});
  allow_click = true;
}

Routine s_resetGame::OnNoClick() {
  moveTo(object(), {.x = kOffLeft}, linear(kSlide));
  showSheet(FB_Black, 0);
  sendOptional(settings, "setBool");
  // Outlasts the 0.25 s slide, so the popup is out of sight before it is destroyed.
  co_await seconds(0.3);
  FB_Black->setActive(false);
  destroy(object());
}

void s_resetGame::wipeProgress() {
  resetTables();
  // Read before the preferences are cleared, since the stamp is kept among them, and written back
  // afterwards.
  const std::string clock = energyClockStamp();
  platform::device().preferences().clear();
  prefs::LocalTime.set(clock);
  // The clear took the stored balances too, so they are written again.
  storeBalances();
  // Lab 1 is opened again to match level 1 in the tables; without this the cleared preferences
  // would hold no open lab.
  prefs::episod_status[1].set(1);
  prefs::episod_star[1].set(0);
  prefs::FreeRetryTime.set(dateStamp());
  prefs::LoadBefore.set("true");
  // The level's cannon writes its count back as it goes.
  scr_CannonMove::TOTALKILLEDZOMBIE = 0;
}

void s_resetGame::resetAndRestart() {
  // The stored progress goes first, so that what the load screen reads is already the wiped state.
  wipeProgress();
  send(mainCamera(), "setServerTime");
  resetStatics();
  replaceScenes("LoadScreen");
}

}  // namespace game
