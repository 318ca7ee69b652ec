#include "playtest/solution.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_lifecycle.h"
#include "game/powers/power_hint.h"
#include "game/powers/power_overlay.h"
#include "game/powers/tutorial_overlay.h"
#include "playtest/command.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using game::scr_CannonMove;
using game::scr_MC_Play;

constexpr engine::Vec2 kLessonTap{0, -4.5f};  // below every card, and below the level
constexpr double kReadingSeconds = 0.6;

std::optional<double> parseTime(std::string_view word) {
  const std::optional<float> time = engine::parseFloat(word);
  if (!time || *time < 0) return std::nullopt;
  return *time;
}

double now() { return engine::world().time(); }

// A shot's moment is a sum of seconds that can land a rounding error past its tick; that must not make the
// shot a tick late, or a level's play would hang on the time it was begun at.
constexpr double kRounding = 1e-6;

bool hasCome(double moment) { return now() >= moment - kRounding; }

bool lessonHoldsTheCannon() {
  if (const auto lesson = engine::findFirst<game::scr_Instructions>()) return lesson->allowClick;
  if (const auto lesson = engine::findFirst<game::s_powerInstructions>()) return lesson->allowClick;
  return false;
}

// All targets gone counts too: the win's routine may start a tick later.
bool decided() { return levelIsWon() || levelIsLost() || scr_MC_Play::targetsLeft() == 0; }

// Ticks until `moment`, or until the level is decided.
void waitUntilTime(Player& player, double moment) {
  player.waitUntil([&] { return hasCome(moment) || decided(); }, std::max(0.0, moment - now()) + 1);
}

}  // namespace

Solution Solution::parse(std::string_view text, std::string_view fileName) {
  Solution solution;
  bool seeded = false;
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    const auto fail = [&](std::string_view why) {
      throw engine::Error("{}:{}: {}: \"{}\"", fileName, lineNumber, why, line);
    };
    const std::string_view content = engine::trim(line);
    if (content.empty()) continue;
    if (content.front() == '#') {
      if (solution.idea.empty()) solution.idea = engine::trim(content.substr(1));
      continue;
    }
    const std::vector<std::string_view> words = engine::split(content);
    if (words[0] == "seed") {
      const std::optional<int> seed = words.size() == 2 ? engine::parseInt(words[1]) : std::nullopt;
      if (!seed || *seed < 0) fail("a seed is one whole number, 0 or more");
      if (seeded) fail("the seed is given twice");
      solution.seed = static_cast<uint64_t>(*seed);
      seeded = true;
    } else if (words[0] == "shoot") {
      const std::optional<double> time = words.size() == 4 ? parseTime(words[1]) : std::nullopt;
      const std::optional<float> x = words.size() == 4 ? engine::parseFloat(words[2]) : std::nullopt;
      const std::optional<float> y = words.size() == 4 ? engine::parseFloat(words[3]) : std::nullopt;
      if (!time || !x || !y) fail("a shot is \"shoot SECONDS X Y\", with SECONDS not negative");
      if (!solution.shots.empty() && *time < solution.shots.back().time) fail("the shots are out of order");
      solution.shots.push_back({.time = *time, .aim = {*x, *y}});
    } else {
      fail("a line is a seed, a shot or a # comment");
    }
  }
  if (solution.idea.empty())
    throw engine::Error("{}: the first comment should say the idea of the level", fileName);
  if (!seeded) throw engine::Error("{}: it has no seed line", fileName);
  if (solution.shots.empty()) throw engine::Error("{}: it has no shot", fileName);
  return solution;
}

Solution Solution::load(const fs::path& file) {
  std::ifstream source(file);
  expect(source && !fs::is_directory(file), "there is no solution {}", file.string());
  std::ostringstream text;
  text << source.rdbuf();
  return parse(text.str(), file.string());
}

fs::path solutionFolder() {
  // The program is in build/bin/ of the source tree.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "tests/solutions";
}

fs::path solutionFile(const fs::path& folder, int level) {
  return folder / fmt::format("Level-{}.txt", level);
}

namespace {

// A power's hint that has sent its box away hands the next touch to the cannon.
bool hintLetsTouchThrough() {
  const auto hint = engine::findFirst<game::scr_GPPowerInst>();
  return hint && hint->allowClick && hint->allow == game::scr_GPPowerInst::kLettingThrough;
}

// The level starts under the power screen and its backdrop, which take the taps until they are gone.
// By a popup. The goal banner drops over the top bar alone, and the level plays on under it.
bool levelIsCovered() {
  const engine::ObjectRef pause = engine::find("main/gameplay_top/pause");
  if (!pause || !pause->active() || tapPointOf(*pause)) return false;
  const engine::ObjectRef banner = engine::find("otherScreen/goal_achieved");
  return !banner || !banner->active();
}

}  // namespace

// A power's overlay lets a touch on a button through to the cannon, and is still there after it.
bool cannonIsArmed() {
  if (game::inLevel() && engine::findFirst<game::s_powerInstructions>()) return false;
  if (levelIsCovered()) return false;
  return (scr_CannonMove::allowTouch == 1 || hintLetsTouchThrough()) && scr_MC_Play::targetsRemain();
}
bool levelIsWon() { return scr_MC_Play::level_complete_called != scr_MC_Play::kNotWon; }
bool levelIsLost() { return scr_MC_Play::levelLost(); }

void shootAt(Player& player, engine::Vec2 aim) {
  const engine::Vec2 finger = aim - kMarkerAboveFinger;
  expect(engine::camera().view().contains(finger), "the aim {} {} needs a finger off the screen, at {} {}",
         aim.x, aim.y, finger.x, finger.y);
  expect(player.waitUntil(cannonIsArmed), "the cannon is not armed, with {} zombies and {} targets left",
         scr_CannonMove::TotalZombies, scr_MC_Play::targetsLeft());
  player.tap(finger);
}

// A shaky hand near the screen's edge touches the edge.
engine::Vec2 withinReach(engine::Vec2 aim) {
  const engine::Rect view = engine::camera().view();
  return glm::clamp(aim - kMarkerAboveFinger, view.min, view.max) + kMarkerAboveFinger;
}

void armCannon(Player& player) {
  const bool armed = player.waitUntil([&] {
    if (cannonIsArmed()) return true;
    if (lessonHoldsTheCannon()) {
      player.tap(kLessonTap);
      player.wait(kReadingSeconds);
    }
    return false;
  });
  expect(armed, "the cannon was never armed, with {} targets", scr_MC_Play::targetsLeft());
}

Slip drawSlip(engine::Random& whim, float aim, double time) {
  // The square root spreads the taps evenly over the disc's area, not crowded at its middle.
  const float radius = aim * std::sqrt(whim.real(0, 1));
  const float angle = whim.real(0, 2 * std::numbers::pi_v<float>);
  const auto most = static_cast<float>(time);
  return {.aim = radius * engine::Vec2{std::cos(angle), std::sin(angle)}, .time = whim.real(-most, most)};
}

SolutionRun playSolution(Player& player, const Solution& solution,
                         const std::optional<Sloppiness>& sloppiness, std::optional<double> clockStart) {
  engine::world().random = engine::Random(solution.seed);
  armCannon(player);
  const std::vector<SolutionShot>& shots = solution.shots;
  const auto slip = [&] {
    return sloppiness ? drawSlip(*sloppiness->whim, sloppiness->aim, sloppiness->time) : Slip{};
  };

  SolutionRun run;
  // When the exact player fires the next shot.
  double due = clockStart.value_or(now()) + shots[0].time;
  // The later shots keep to the clock as if the first had gone when it was due.
  const double overdue = std::max(0.0, now() - due);
  for (std::size_t next = 0; next < shots.size() && !decided(); ++next) {
    const Slip error = slip();
    const double meant = due + error.time;
    waitUntilTime(player, meant);
    player.waitUntil([] { return cannonIsArmed() || decided(); });
    if (decided()) break;
    const double tappedAt = now();
    shootAt(player, sloppiness ? withinReach(shots[next].aim + error.aim) : shots[next].aim);
    run.lastShotAt = now();
    ++run.shotsFired;
    // The next shot is timed from when the exact player fired this one: at its moment, or when the cannon
    // let it.
    const bool heldUp = tappedAt > meant + 1.0 / engine::kTicksPerSecond;
    const double exactTapAt = heldUp ? std::max(due, tappedAt) : due;
    const double shift = sloppiness ? tappedAt - exactTapAt : 0;
    const double clockAt = run.lastShotAt - shift - (next == 0 ? overdue : 0);
    if (next + 1 < shots.size()) due = clockAt + shots[next + 1].time - shots[next].time;
  }
  if (run.shotsFired == solution.par()) {
    player.waitUntil(
        [&] { return decided() || (cannonIsArmed() && hasCome(run.lastShotAt + kLastShotWindow)); },
        kLastShotWindow + Player::kPatienceSeconds);
  }
  run.won = levelIsWon();
  run.lost = levelIsLost();
  return run;
}

}  // namespace playtest
