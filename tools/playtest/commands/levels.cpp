// Playing a level.

#include "engine/resources/resources.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_file.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/new_power_popup.h"
#include "game/powers/power_hint.h"
#include "game/powers/power_overlay.h"
#include "game/powers/power_screen.h"
#include "game/powers/power_screen_parts.h"
#include "game/powers/tutorial_overlay.h"
#include "game/shell/labs.h"
#include "game/shops/new_zombie_popup.h"
#include "game/social/social_handler.h"
#include "game/ui/screens.h"
#include "playtest/command.h"
#include "playtest/screen.h"
#include "playtest/solution.h"

namespace playtest {
namespace {

using game::scr_CannonMove;
using game::scr_MC_Play;
using game::SocialHandler;

constexpr double kSetUpSeconds = 1.1;

void enter(Stage& stage, const Arguments& arguments) {
  Player& player = stage.player();
  const int level = arguments.integer(0);
  if (arguments.has(1)) engine::resources::substitute(game::levelResourcePath(level), arguments.text(1));
  if (game::inLevel()) {
    game::clearLevel();
    // As leaving by a panel would, which takes the shared backdrop down.
    if (const engine::ObjectRef backdrop = engine::find("otherScreen/balck_back")) backdrop->setActive(false);
    player.tick();
  }
  SocialHandler::specialMode = level > SocialHandler::specialModeLevel ? SocialHandler::kSeasonalMode : "";
  game::setCurrentLevel(level);
  // What the power screen would have read on the way in.
  game::s_levelPower::loadLevelPowers(level);
  game::beginLevel();
  player.wait(kSetUpSeconds);
}

bool mapTakesTaps() {
  const auto map = engine::findFirst<game::s_menu_scroll>();
  return map && map->live() && !game::s_menu_scroll::pop_up_Flag && game::s_menu_scroll::do_click == 0;
}

bool canReach(std::string_view name) {
  return std::ranges::any_of(findObjects(name), [](const engine::ObjectRef& object) {
    return isInView(*object) && tapPointOf(*object).has_value();
  });
}

// The grid taps a level through the menu hub's dispatch; until it has its buttons, this does what that tap
// does.
void chooseLevel(int level) {
  game::setCurrentLevel(level);
  game::s_menu_scroll::do_click = 1;
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  game::setLevelGridLive(false);
  game::openPowerScreen();
}

// What a player would tap next on the way into the level, if anything is ready for a tap.
std::optional<std::string> nextTap() {
  if (const auto news = engine::findFirst<game::s_newPowerUnlocked>()) {
    if (news->allow_click) return "btn_continue";
    return std::nullopt;
  }
  if (engine::findFirst<game::s_newZombieUnlock>()) {
    if (canReach("tapToContinue") || engine::find("tapToContinue")) return "frame";
    return std::nullopt;
  }
  const engine::ObjectRef screen = engine::find(game::kPowerScreenName);
  if (screen && !game::inLevel() && !engine::isTweening(screen) && screen->position().x == 0) {
    const auto powers = screen->get<game::s_levelPower>();
    if (!powers->live() || !engine::find("btn_play")) return std::nullopt;
    const int free = powers->introducedPower();
    if (free != 0 && !powers->isSelected(free))
      return std::string(game::kPowerButtonNames[free - 1]) + "/btn_plus";
    if (canReach("btn_play")) return "btn_play";
    return std::nullopt;
  }
  if (const auto lesson = engine::findFirst<game::s_powerInstructions>(); lesson && game::inLevel()) {
    static constexpr std::pair<int, const char*> kLessonButtons[] = {
        {20, "btnPowSKIP"}, {32, "btnPowGZ"}, {40, "btnPowTTR"}};
    for (const auto& [level, button] : kLessonButtons) {
      if (game::currentLevel() == level) return button;
    }
    return "frame";
  }
  if (const auto hint = engine::findFirst<game::scr_GPPowerInst>()) {
    if (hint->allowClick && hint->allow == game::scr_GPPowerInst::kWaitingForTap) return "frame";
  }
  return std::nullopt;
}

// As the grid's tap does, up to the power screen or what it announces first.
void choose(Stage& stage, const Arguments& arguments) {
  Player& player = stage.player();
  const int number = arguments.integer(0);
  if (arguments.has(1)) engine::resources::substitute(game::levelResourcePath(number), arguments.text(1));
  expect(!game::inLevel(), "level {} is to be chosen from the menus", number);
  SocialHandler::specialMode = number > SocialHandler::specialModeLevel ? SocialHandler::kSeasonalMode : "";
  const std::string lab = fmt::format("episod_{}", game::labOf(number));
  const std::string slot = fmt::format("level_{}", (number - 1) % game::kLevelsPerLab + 1);
  const bool grid = number <= SocialHandler::specialModeLevel && !game::levelGridScreen()->active();
  if (grid && mapTakesTaps() && canReach(lab)) {
    player.tap(lab);
    player.waitUntil([] { return canReach("level_1"); }, 3);
    player.wait(0.5);
    if (!canReach(slot)) {
      constexpr engine::Vec2 kPageRight{4, -1}, kPageLeft{-4, -1};
      player.drag(kPageRight, kPageLeft, 0.3);
      player.waitUntil([&] { return canReach(slot); }, 1.5);
      player.wait(0.5);
    }
  }
  if (canReach(slot) && game::s_level_lock::level_end == game::lastLevelOf(game::labOf(number))) {
    player.tap(slot);
  } else {
    // A lab the map does not show yet, or a seasonal level: the grid's tap is made for it.
    chooseLevel(number);
  }
}

void level(Stage& stage, const Arguments& arguments) {
  Player& player = stage.player();
  const int number = arguments.integer(0);
  choose(stage, arguments);

  std::string lastTap;
  const bool armed = player.waitUntil(
      [&] {
        if (game::inLevel() && cannonIsArmed()) return true;
        // A level's lesson card is read and tapped away, as a player would.
        if (game::inLevel() && engine::findFirst<game::scr_Instructions>()) {
          armCannon(player);
          return true;
        }
        const std::optional<std::string> tap = nextTap();
        if (!tap) return false;
        lastTap = *tap;
        if (*tap == "frame") {
          player.tap(engine::Vec2{0, -2.5f});
        } else {
          player.tap(*tap);
        }
        player.wait(0.6);
        return false;
      },
      60);
  expect(armed, "level {} did not arm the cannon; the last tap was on {}", number,
         lastTap.empty() ? "nothing" : lastTap);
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
  fmt::print("targets {} zombies {} {}\n", scr_MC_Play::zombiTarget, scr_CannonMove::TotalZombies, outcome());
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
