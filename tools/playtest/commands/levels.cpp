// Playing a level.

#include "engine/resources/resources.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_file.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_screen.h"
#include "game/shell/labs.h"
#include "game/shell/markers.h"
#include "game/social/social_handler.h"
#include "playtest/command.h"
#include "playtest/commands/level_entry.h"
#include "playtest/screen.h"
#include "playtest/solution.h"

namespace playtest {

namespace {

// The level's panels and popups stand at the scene's root, as do the routines on them that would open a
// result panel a moment later. A screen that is only parked between uses stays.
void closeLevelScreens() {
  std::vector<engine::ObjectRef> screens;
  engine::world().objects().forEach([&](engine::Object& object) {
    if (!object.parent() && object.name().ends_with("(Clone)") && !object.get<game::s_doNotDestroy>())
      screens.emplace_back(&object);
  });
  for (const engine::ObjectRef& screen : screens) engine::destroy(screen);
}

// Long enough for the popup presenter to finish a slide it began for one of them.
constexpr double kPresenterSettles = 0.6;

// As a way out of a level does: nothing of it, decided or not, may follow into the next one. The presenter
// may still raise the shared backdrop for a screen it was opening, so that goes once it is done.
void endLevel(Player& player) {
  closeLevelScreens();
  game::abandonLevel();
  player.wait(kPresenterSettles);
  if (const engine::ObjectRef backdrop = engine::find("otherScreen/balck_back")) backdrop->setActive(false);
}

}  // namespace

void buildLevel(Player& player, int level) {
  using game::SocialHandler;
  if (game::inLevel()) endLevel(player);
  SocialHandler::specialMode = level > SocialHandler::specialModeLevel ? SocialHandler::kSeasonalMode : "";
  game::setCurrentLevel(level);
  // What the power screen would have read on the way in.
  game::s_levelPower::loadLevelPowers(level);
  game::beginLevel();
}

namespace {

using game::scr_CannonMove;
using game::scr_MC_Play;
using game::SocialHandler;

void enter(Stage& stage, const Arguments& arguments) {
  const int level = arguments.integer(0);
  if (arguments.has(1)) engine::resources::substitute(game::levelResourcePath(level), arguments.text(1));
  buildLevel(stage.player(), level);
  stage.player().wait(kSetUpSeconds);
}

void level(Stage& stage, const Arguments& arguments) {
  const int number = arguments.integer(0);
  if (arguments.has(1)) engine::resources::substitute(game::levelResourcePath(number), arguments.text(1));
  chooseLevel(stage.player(), number);
  tapOnUntilArmed(stage.player(), number);
}

void choose(Stage& stage, const Arguments& arguments) {
  const int number = arguments.integer(0);
  if (arguments.has(1)) engine::resources::substitute(game::levelResourcePath(number), arguments.text(1));
  chooseLevel(stage.player(), number);
}

// A lesson card that holds the cannon is tapped away on the way.
void waitUntilArmed(Player& player) { armCannon(player); }

void shoot(Stage& stage, const Arguments& arguments) {
  waitUntilArmed(stage.player());
  shootAt(stage.player(), arguments.point(0));
}

const char* outcome() { return levelIsWon() ? "won" : levelIsLost() ? "lost" : "undecided"; }

void solve(Stage& stage, const Arguments& arguments) {
  expect(game::inLevel(), "solve plays a level that has begun: enter it first");
  const std::filesystem::path file = arguments.has(0) ? std::filesystem::path(arguments.text(0))
                                                      : solutionFile(solutionFolder(), game::currentLevel());
  const Solution solution = Solution::load(file);
  const SolutionRun run = playSolution(stage.player(), solution);
  expect(run.shotsFired == solution.par(), "the level was {} after {} of its {} shots", outcome(),
         run.shotsFired, solution.par());
}

void waitForOutcome(Stage& stage, bool (*wanted)()) {
  stage.player().waitUntil([] { return levelIsWon() || levelIsLost(); });
  expect(wanted(), "the level is {}", outcome());
}

// For designing a level: what is left of it, and whether it is decided.
void showTargets(Stage&, const Arguments&) {
  fmt::print("targets {} zombies {} {}\n", scr_MC_Play::targetsLeft(), scr_CannonMove::TotalZombies,
             outcome());
}

// The score so far, and the one that counts as 100 per cent once the level is won.
void expectScores(Stage&, const Arguments& arguments) {
  const int score = arguments.integer(0);
  const int reference = arguments.integer(1);
  expect(scr_MC_Play::newScore == score && scr_MC_Play::maxScore == reference,
         "the score is {} of a reference {}", scr_MC_Play::newScore, scr_MC_Play::maxScore);
}

const CommandTable kCommands{
    {"enter LEVEL [FILE]", enter},
    {"level LEVEL [FILE]", level},
    {"choose LEVEL [FILE]", choose},
    {"shoot X Y", shoot},
    {"solve [FILE]", solve},
    {"wait for cannon", [](Stage& stage, const Arguments&) { waitUntilArmed(stage.player()); }},
    {"wait for won", [](Stage& stage, const Arguments&) { waitForOutcome(stage, levelIsWon); }},
    {"wait for lost", [](Stage& stage, const Arguments&) { waitForOutcome(stage, levelIsLost); }},
    {"expect score SCORE REFERENCE", expectScores},
    {"show targets", showTargets},
};

}  // namespace
}  // namespace playtest
