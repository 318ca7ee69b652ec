// Playing a level.

#include "engine/resources/resources.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_file.h"
#include "game/play/level_lifecycle.h"
#include "game/shell/labs.h"
#include "game/social/social_handler.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using game::scr_CannonMove;
using game::scr_MC_Play;
using game::SocialHandler;

constexpr double kSetUpSeconds = 1.1;
constexpr engine::Vec2 kMarkerAboveFinger{0, 1};

void enter(Stage& stage, const Arguments& arguments) {
  Player& player = stage.player();
  const int level = arguments.integer(0);
  if (arguments.has(1)) engine::resources::substitute(game::levelResourcePath(level), arguments.text(1));
  if (game::inLevel()) {
    game::clearLevel();
    player.tick();
  }
  SocialHandler::specialMode = level > SocialHandler::specialModeLevel ? SocialHandler::kSeasonalMode : "";
  game::setCurrentLevel(level);
  game::beginLevel();
  player.wait(kSetUpSeconds);
}

void waitUntilArmed(Player& player) {
  expect(player.waitUntil([] { return scr_CannonMove::allowTouch == 1 && scr_MC_Play::zombiTarget > 0; }),
         "the cannon is not armed, with {} zombies and {} targets left", scr_CannonMove::TotalZombies,
         scr_MC_Play::zombiTarget);
}

void shoot(Stage& stage, const Arguments& arguments) {
  waitUntilArmed(stage.player());
  stage.player().tap(arguments.point(0) - kMarkerAboveFinger);
}

bool isWon() { return scr_MC_Play::level_complete_called != scr_MC_Play::kNotWon; }
bool isLost() { return scr_MC_Play::zombiTarget == scr_MC_Play::kLevelLost; }

void waitForOutcome(Stage& stage, bool (*wanted)()) {
  stage.player().waitUntil([] { return isWon() || isLost(); });
  expect(wanted(), "the level is {}", isWon() ? "won" : isLost() ? "lost" : "undecided");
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
    {"shoot X Y", shoot},
    {"wait for cannon", [](Stage& stage, const Arguments&) { waitUntilArmed(stage.player()); }},
    {"wait for won", [](Stage& stage, const Arguments&) { waitForOutcome(stage, isWon); }},
    {"wait for lost", [](Stage& stage, const Arguments&) { waitForOutcome(stage, isLost); }},
    {"expect score SCORE REFERENCE", expectScores},
};

}  // namespace
}  // namespace playtest
