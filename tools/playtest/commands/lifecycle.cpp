// Starting and ending the game, and letting time pass.

#include "engine/scene/scene.h"
#include "game/game.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "playtest/command.h"

namespace playtest {
namespace {

void launch(Stage& stage, const Arguments& arguments) {
  if (arguments.has(0)) {
    stage.device().reminders().schedule({.due = stage.device().clock().now(), .data = arguments.text(0)});
  }
  stage.launch(game::launch);
}

void launchScene(Stage& stage, const Arguments& arguments) {
  stage.launch([&] { engine::loadScene(arguments.text(0)); });
}

// Live, uncovered, and at rest: a tap on a lab while the strip slides would land elsewhere.
bool mapTakesTaps() {
  const auto map = engine::findFirst<game::s_menu_scroll>();
  const bool covered =
      engine::find("loadScreen") || engine::find("curtain") || game::s_menu_scroll::pop_up_Flag;
  const bool settled = map && !engine::isTweening(map->object()) && !game::s_menu::episod_rays &&
                       !game::s_menu_scroll::menu_flag;
  return map && map->live() && !covered && settled && game::s_menu_scroll::do_click == 0;
}

void waitForMap(Stage& stage, const Arguments&) {
  expect(stage.player().waitUntil(mapTakesTaps), "the lab map takes no taps");
}

const CommandTable kCommands{
    {"launch [REMINDER_DATA]", launch, Command::Kind::Launch},
    {"scene NAME", launchScene, Command::Kind::Launch},
    {"pause", [](Stage& stage, const Arguments&) { stage.player().session().pause(); }},
    {"resume", [](Stage& stage, const Arguments&) { stage.player().session().resume(); }},
    {"quit", [](Stage& stage, const Arguments&) { stage.player().session().quit(); }},
    {"kill", [](Stage& stage, const Arguments&) { stage.kill(); }},
    {"expect running",
     [](Stage& stage, const Arguments&) { expect(stage.launched(), "the game has ended"); }},
    {"expect closed", [](Stage& stage, const Arguments&) { expect(!stage.launched(), "the game runs on"); }},
    {"wait SECONDS", [](Stage& stage, const Arguments& words) { stage.player().wait(words.seconds(0)); }},
    {"wait for map", waitForMap},
    {"wait for NAME", [](Stage& stage, const Arguments& words) { stage.player().waitFor(words.text(0)); }},
};

}  // namespace
}  // namespace playtest
