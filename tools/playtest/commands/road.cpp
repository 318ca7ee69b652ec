// The whole road: level after level by its recorded solution, entered and left by real taps.

#include <utility>

#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_lifecycle.h"
#include "game/shell/app_hub.h"
#include "game/social/social_handler.h"
#include "playtest/command.h"
#include "playtest/commands/level_entry.h"
#include "playtest/screen.h"
#include "playtest/solution.h"

namespace playtest {
namespace {

constexpr double kPanelPatience = 60;
constexpr double kPanelEntrySeconds = 1;  // a panel takes no taps while it slides in

bool resultPanelOffers(std::string_view button) {
  return canReach(fmt::format("level_completed/{}", button));
}

// Over the last level's panel: a keen player plays the bonus lab at once.
constexpr const char* kPlayTheBonusLab = "authorizePopUp(Clone)/btn_yes";

// The last level has a panel of its own, and the bonus lab's prompt comes over it.
bool finalPanelIsUp() { return canReach("allLevelComplete(Clone)/btn_menu") || canReach(kPlayTheBonusLab); }

bool onTheGrid() {
  const engine::ObjectRef grid = engine::find("menu/level_screen");
  return grid && grid->active();
}

// From the won level's last frames to its result panel, answering what comes up on the way.
void tapOnToResultPanel(Player& player, int level) {
  const bool reached = player.waitUntil(
      [&] {
        if (resultPanelOffers("btn_next") || finalPanelIsUp()) return true;
        if (showsText("Tap To Continue")) {
          player.tap(engine::Vec2{0, -2.5f});
        } else if (const std::optional<std::string> tap = answerPopup()) {
          player.tap(*tap);
        } else {
          return false;
        }
        player.wait(0.6);
        return false;
      },
      kPanelPatience);
  expect(reached, "level {} was won, but its result panel did not come:\n{}", level, describeScreen());
  player.wait(kPanelEntrySeconds);
}

// Answers what comes up until the lab map takes taps.
void tapOnToMap(Player& player) {
  const bool reached = player.waitUntil(
      [&] {
        if (mapTakesTaps()) return true;
        if (const std::optional<std::string> tap = answerPopup()) {
          player.tap(*tap);
          player.wait(0.6);
        }
        return false;
      },
      kPanelPatience);
  expect(reached, "the lab map did not come:\n{}", describeScreen());
}

constexpr int kTries = 3;

// Where the lesson of tap to remove points: at the weapon that the player then removes.
constexpr engine::Vec2 kRemoveLessonPoint{-6.1f, 2.3f};

// Tap to remove, armed by its lesson, takes the next tap.
void removeAWeaponIfArmed(Player& player) {
  const auto cannon = engine::findFirst<game::scr_CannonMove>();
  if (!cannon || !cannon->powTTR) return;
  std::optional<engine::Vec2> nearest;
  for (const engine::ObjectRef& target : findObjects("ttrGO")) {
    const std::optional<engine::Vec2> point = tapPointOf(*target);
    if (!point || !isInView(*target)) continue;
    if (!nearest || glm::distance(*point, kRemoveLessonPoint) < glm::distance(*nearest, kRemoveLessonPoint))
      nearest = point;
  }
  expect(nearest.has_value(), "tap to remove is armed, but no weapon can be tapped");
  player.tap(*nearest);
  player.wait(1);
}

// The recorded shots are timed from where `enter` would have armed the cannon, so that they meet the movers
// as they were recorded, unless a lesson card held the cannon longer. A power taken on the way in changes the
// flights, so the solution is played again, from then on, while zombies last.
void playLevel(Player& player, int level) {
  const bool heldByLesson = tapOnUntilArmed(player, level);
  removeAWeaponIfArmed(player);
  const Solution solution = Solution::load(solutionFile(solutionFolder(), level));
  std::optional<double> clockStart;
  if (!heldByLesson) clockStart = game::levelBuiltAt() + kSetUpSeconds;
  for (int tries = 0; tries < kTries && !levelIsWon() && !levelIsLost(); ++tries) {
    playSolution(player, solution, std::nullopt, std::exchange(clockStart, std::nullopt));
    player.waitUntil([] { return levelIsWon() || levelIsLost(); }, kLastShotWindow);
  }
  player.waitUntil([] { return levelIsWon() || levelIsLost(); });
  expect(levelIsWon(), "level {} was not won by its solution", level);
  tapOnToResultPanel(player, level);
}

// From the last level's panel, by the prompt that comes over it.
void playTheBonusLabNow(Player& player) {
  const bool reached = player.waitUntil(
      [&] {
        if (onTheGrid()) return true;
        if (canReach(kPlayTheBonusLab)) {
          player.tap(kPlayTheBonusLab);
          player.wait(kPanelEntrySeconds);
        }
        return false;
      },
      kPanelPatience);
  expect(reached, "the bonus lab did not open from the last level's panel:\n{}", describeScreen());
  player.wait(kPanelEntrySeconds);
}

// By the result panel's Next, or from the map; or again from the grid, when energy was out.
void chooseNext(Player& player, int level, bool again = false) {
  if (finalPanelIsUp()) playTheBonusLabNow(player);
  if (resultPanelOffers("btn_next")) {
    player.tap("level_completed/btn_next");
  } else {
    if (!(again || level > game::SocialHandler::specialModeLevel) || !onTheGrid()) tapOnToMap(player);
    chooseLevel(player, level);
  }
}

// Out of energy, a player closes the offer of a refill, leaves the game and comes back once the clock has
// filled it.
void waitOutTheEnergyClock(Stage& stage) {
  Player& player = stage.player();
  constexpr const char* kClose = "energy_pop_up(Clone)/btn_back";
  if (game::s_mainCamera::energy > 0 || !player.waitUntil([] { return canReach(kClose); }, 2)) return;
  player.wait(kPanelEntrySeconds);
  player.tap(kClose);
  player.wait(1);
  player.session().pause();
  const auto full = game::s_mainCamera::FullEnergy * game::s_mainCamera::initialtimer;
  stage.device().clock().move(std::chrono::seconds(static_cast<int>(full)));
  player.session().resume();
  player.wait(2);
}

void playThrough(Stage& stage, const Arguments& arguments) {
  Player& player = stage.player();
  const int first = arguments.integer(0);
  const int last = arguments.integer(1);
  for (int level = first; level <= last; ++level) {
    chooseNext(player, level);
    if (game::s_mainCamera::energy == 0) {
      waitOutTheEnergyClock(stage);
      chooseNext(player, level, /*again=*/true);
    }
    playLevel(player, level);
  }
}

// The ways out that a player looks for on whatever is on top, most likely first. Asked whether to leave a
// level, the player means it.
constexpr const char* kWaysOut[] = {"p_quit_confirm(Clone)/btn_yes",
                                    "btn_close",
                                    "btn_Close",
                                    "btnClose",
                                    "CloseBtn",  // the settings'
                                    "btn_FB_Close",
                                    "btnFB_Con_Close",  // the connecting overlay's, once it shows
                                    "btn_back",
                                    "btn_back_power",
                                    "btn_home",
                                    "btn_levels",
                                    "btn_no",
                                    "btnNo",
                                    "btn_ok"};
constexpr double kWayOutPatience = 90;
constexpr int kCoverPatienceTicks = 6 * engine::kTicksPerSecond;

// From wherever the game stands, back keys, answers and ways out until the lab map takes taps. A game that
// the player has quit is left alone: its next launch leads to the map.
void leaveToMap(Stage& stage, const Arguments&) {
  if (!stage.launched() || stage.ended()) return;
  Player& player = stage.player();
  std::string lastTap = "nothing";
  int coverWaits = 0;
  std::vector<engine::Vec2> lastPlaces;
  const bool reached = player.waitUntil(
      [&] {
        if (mapTakesTaps()) return true;
        // The back key on the map quits the game.
        if (mapIsSettling()) return false;
        // A screen still sliding away over the map may already have let go of the back key, which would
        // then reach the map under it.
        std::vector<engine::Vec2> places;
        for (const engine::ObjectRef& object : tappableObjects()) places.push_back(*tapPointOf(*object));
        const bool moving = places != lastPlaces;
        lastPlaces = std::move(places);
        if (moving && coverWaits++ < kCoverPatienceTicks) return false;
        if (const std::optional<std::string> answer = answerPopup()) {
          lastTap = *answer;
        } else if (const auto way = std::ranges::find_if(kWaysOut, canReach); way != std::end(kWaysOut)) {
          lastTap = *way;
        } else if (onlyASheetCoversMap() && coverWaits++ < kCoverPatienceTicks) {
          // The loader's curtain, or a sheet that goes by itself: a back key would reach the map under it,
          // and quit.
          return false;
        } else {
          lastTap = "the back key";
          player.back();
          player.wait(1);
          return false;
        }
        player.tap(lastTap);
        player.wait(1);
        return false;
      },
      kWayOutPatience);
  // A back key that reached the map under a screen still going has quit the game, as on the map.
  if (stage.ended()) return;
  expect(reached, "no way led back to the lab map ({}); the last tap was on {}:\n{}",
         whyMapTakesNoTaps().value_or("it takes taps now"), lastTap, describeScreen());
}

const CommandTable kCommands{
    {"play through FIRST LAST", playThrough},
    {"leave to map", leaveToMap},
};

}  // namespace
}  // namespace playtest
