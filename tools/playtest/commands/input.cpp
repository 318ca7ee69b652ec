// What a player does.

#include "playtest/command.h"

namespace playtest {
namespace {

void drag(Stage& stage, const Arguments& arguments) {
  stage.player().drag(arguments.point(0), arguments.point(2), arguments.seconds(4));
}

void type(Stage& stage, const Arguments& arguments) { stage.player().type(arguments.text(0)); }

// Random play for that much game time. When the player quits, or the monkey kills the game, it is launched
// again as it was last launched, on the same folder in a fresh process, and play goes on until all the time
// has been played.
void monkey(Stage& stage, const Arguments& arguments) {
  MonkeyRun& run = stage.monkeyRun();
  if (run.underway) {
    if (stage.narrateMonkey) fmt::print(stderr, "monkey: launch\n");
    stage.relaunch();
    ++run.launches;
    stage.player().varyWhims(run.launches);
  } else {
    run = {.secondsLeft = arguments.seconds(0)};
  }
  using End = Player::MonkeyStretch::End;
  const Player::MonkeyStretch stretch = stage.player().monkey(run.secondsLeft);
  run.levelSeconds += stretch.levelSeconds;
  run.menuSeconds += stretch.menuSeconds;
  run.secondsLeft -= stretch.levelSeconds + stretch.menuSeconds;
  run.underway = stretch.end != End::TimeUp;
  if (stretch.end == End::Quit) ++run.quits;
  if (stretch.end == End::Kill) {
    if (stage.narrateMonkey) fmt::print(stderr, "monkey: kill\n");
    ++run.kills;
    stage.kill();
  }
  if (run.underway) return;
  fmt::print(
      "monkey played {:.0f} s: {:.0f} s in levels, {:.0f} s in menus; {} launches, {} kills, {} quits\n",
      run.levelSeconds + run.menuSeconds, run.levelSeconds, run.menuSeconds, run.launches, run.kills,
      run.quits);
  std::fflush(stdout);
}

const CommandTable kCommands{
    {"tap NAME", [](Stage& stage, const Arguments& words) { stage.player().tap(words.text(0)); }},
    {"tap X Y", [](Stage& stage, const Arguments& words) { stage.player().tap(words.point(0)); }},
    {"drag X1 Y1 X2 Y2 SECONDS", drag},
    {"press X Y", [](Stage& stage, const Arguments& words) { stage.player().press(words.point(0)); }},
    {"move X Y", [](Stage& stage, const Arguments& words) { stage.player().moveTo(words.point(0)); }},
    {"release X Y", [](Stage& stage, const Arguments& words) { stage.player().release(words.point(0)); }},
    {"back", [](Stage& stage, const Arguments&) { stage.player().back(); }},
    {"type TEXT", type},
    {"monkey SECONDS", monkey},
};

}  // namespace
}  // namespace playtest
