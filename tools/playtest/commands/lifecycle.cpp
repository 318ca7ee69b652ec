// Starting and ending the game, and letting time pass.

#include "engine/scene/scene.h"
#include "game/game.h"
#include "playtest/command.h"
#include "playtest/commands/level_entry.h"

namespace playtest {
namespace {

// With a word of data, the launch finds a reminder already due: it is scheduled for the device's
// present time, and before stage.launch, so that it is waiting when game::launch starts. Without
// the word nothing is scheduled.
void launch(Stage& stage, const Arguments& arguments) {
  if (arguments.has(0)) {
    stage.device().reminders().schedule({.due = stage.device().clock().now(), .data = arguments.text(0)});
  }
  stage.launch(game::launch);
}

// Puts loading the named scene in the place of game::launch, so nothing that game::launch would do
// has been done.
void launchScene(Stage& stage, const Arguments& arguments) {
  stage.launch([&] { engine::loadScene(arguments.text(0)); });
}

void waitForMap(Stage& stage, const Arguments&) {
  expect(stage.player().waitUntil(mapTakesTaps), "the lab map takes no taps");
}

// The rows for kill, running and closed ask the stage itself. stage.player() fails when no game is
// running, so "expect closed" could not pass by way of it.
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
