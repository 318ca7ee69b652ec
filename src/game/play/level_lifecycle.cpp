/*
 * Moves the game between menus and play. beginLevel puts up the HUD, sends the main camera the
 * messages that set the level up, and starts the music and scoring after a short delay. clearLevel
 * stops the work on the camera's ReadFullLevel before it destroys the level's objects, and
 * abandonLevel goes on from there to the lab map.
 */
#include "game/play/level_lifecycle.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/game_play_object.h"
#include "game/play/level_builder.h"
#include "game/play/level_controller.h"
#include "game/shell/labs.h"
#include "game/shell/music.h"
#include "game/social/social_handler.h"

namespace game {

namespace {

// Any value but 0 holds the menus' click lock.
constexpr int kLockedByLevel = 2;

double s_builtAt = 0;

void replaceMenusByHud() {
  for (const ObjectRef& screen : sceneObject("menu")->children()) {
    if (screen->name() != kPowerScreenName) screen->setActiveWithDescendants(false);
  }
  if (!findFromRoot("main")) instantiate("main")->setName("main");
  levelHud()->setActiveWithDescendants(true);
}

}  // namespace

void beginLevel() {
  // Read before the menus are replaced, and captured by value below because the callback runs
  // after this call has returned.
  const bool fromMenus = !inLevel();
  if (fromMenus) replaceMenusByHud();
  s_menu_scroll::do_click = kLockedByLevel;
  for (const char* message : {"SetupLevel", "init_gameplay", "setBackGrounds"}) send(mainCamera(), message);
  s_builtAt = world().time();

  mainCamera()->get<ReadFullLevel>()->after(kLevelRevealDelay, [fromMenus] {
    if (fromMenus) scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
    resumeMusic();
    send(mainCamera(), "scoreTimer");
  });
}

double levelBuiltAt() { return s_builtAt; }

void clearLevel() {
  mainCamera()->get<ReadFullLevel>()->stopAll();
  scr_MC_Play::stopLevelCompletion();
  world().objects().forEach([](Object& object) {
    // Only objects that carry GamePlayObject are destroyed here; TTRPower adds it to its blast,
    // for one.
    if (object.get<GamePlayObject>()) destroy(ObjectRef(&object));
  });
  scr_MC_Play::clearOutcome();
  scr_MC_Play::newScore = scr_MC_Play::maxScore = 0;
  scr_MC_Play::level_complete_called = scr_MC_Play::kNotWon;
}

void abandonLevel() {
  clearLevel();
  // The level may be left while freezeLevel has it paused, and clearLevel does not reset this
  // flag.
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  SocialHandler::specialMode.clear();
  enterMenus();
  showLabMap();
  s_menu_scroll::release();
  resumeMusic();
}

}  // namespace game
