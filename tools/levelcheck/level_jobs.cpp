#include "levelcheck/level_jobs.h"

#include <sstream>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/power_state.h"
#include "game/results/level_save.h"
#include "game/shell/database_setup.h"
#include "playtest/script.h"
#include "playtest/solution.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;
using game::scr_CannonMove;
using playtest::Player;
using playtest::Solution;

constexpr double kOutcomePatience = 30;  // after the last shot
constexpr double kResultPatience = 20;   // from the win to the stored stars
constexpr float kHighestRandomTap = 4;   // the HUD begins above
constexpr std::size_t kLongestFailure = 1500;

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "grimsprawl-levelcheck-XXXXXX";
    if (!mkdtemp(pattern.data())) throw engine::Error("cannot make the folder {}", pattern);
    path_ = pattern;
  }
  ~TemporaryFolder() { fs::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A problem that the game logs fails the job.
void requireNoProblems(playtest::Stage& stage, std::string_view during) {
  std::string problems;
  for (const std::string& problem : stage.takeProblems()) problems += fmt::format(" [{}]", problem);
  if (!problems.empty()) throw engine::Error("{}:{}", during, problems);
}

// Only a power in effect changes the play; the last level parks the skip at a count of its own.
bool anyPowerIsOn() {
  using game::power_state::inEffect;
  return inEffect(scr_CannonMove::trj_power) || inEffect(scr_CannonMove::magnet_power) ||
         inEffect(scr_CannonMove::ghost_power) || inEffect(scr_CannonMove::ttr_power) ||
         inEffect(scr_CannonMove::skip_power) || inEffect(scr_CannonMove::sticky_power);
}

bool decided() { return playtest::levelIsWon() || playtest::levelIsLost(); }

void waitForOutcome(Player& player) { player.waitUntil(decided, kOutcomePatience); }

int storedStars(Player& player, int level) {
  constexpr int kTicksBetweenLooks = 15;
  int stars = 0;
  player.waitUntil(
      [&] {
        if (engine::world().tickCount() % kTicksBetweenLooks == 0)
          stars = game::readStoredResult(level).stars;
        return stars > 0;
      },
      kResultPatience);
  return stars;
}

void idle(Player& player, const Job& job, JobResult& result) {
  if (!job.sheetFrame.empty()) engine::saveScreenshot(engine::world(), job.sheetFrame);
  player.wait(kIdleSeconds);
  result.won = playtest::levelIsWon();
  result.lost = playtest::levelIsLost();
}

void solve(Player& player, const Job& job, const Setting& setting, JobResult& result) {
  Solution solution = Solution::load(solutionPath(setting, job.level));
  std::optional<playtest::Sloppiness> sloppiness;
  engine::Random whim(job.seed);
  if (job.kind == JobKind::Sloppy) {
    solution.seed = job.seed;
    sloppiness = playtest::Sloppiness{.whim = &whim};
    for (const char kill : job.kills) sloppiness->kills.push_back(kill == '1');
  }
  const playtest::SolutionRun run = playSolution(player, solution, sloppiness);
  waitForOutcome(player);
  result.shots = run.shotsFired;
  for (const bool kill : run.kills) result.kills += kill ? '1' : '0';
  result.won = playtest::levelIsWon();
  result.lost = playtest::levelIsLost();
  if (result.won && job.kind == JobKind::Solve) result.stars = storedStars(player, job.level);
}

// Taps anywhere in the play area as soon as the cannon is armed, until the level is decided.
void tapAtRandom(Player& player, const Job& job, JobResult& result) {
  engine::Random whim(job.seed);
  engine::world().random = engine::Random(job.seed);
  playtest::armCannon(player);
  const engine::Rect view = engine::camera().view();
  while (!decided() && player.waitUntil([] { return decided() || playtest::cannonIsArmed(); })) {
    if (decided()) break;
    const engine::Vec2 aim{whim.real(view.min.x, view.max.x), whim.real(view.min.y, kHighestRandomTap)};
    playtest::shootAt(player, aim);
    ++result.shots;
  }
  waitForOutcome(player);
  result.won = playtest::levelIsWon();
  result.lost = playtest::levelIsLost();
}

void play(const Job& job, const Setting& setting, JobResult& result) {
  TemporaryFolder folder;
  playtest::Stage stage(folder.path(), {.seed = job.seed});
  playtest::runLines(stage,
                     fmt::format("progress {} \n launch \n wait for map \n enter {}", job.level, job.level),
                     "levelcheck");
  Player& player = stage.player();
  result.par = game::currentPar();
  if (anyPowerIsOn()) throw engine::Error("a power is on as the level begins");
  switch (job.kind) {
    case JobKind::Idle: idle(player, job, result); break;
    case JobKind::Solve:
    case JobKind::Sloppy: solve(player, job, setting, result); break;
    case JobKind::Random: tapAtRandom(player, job, result); break;
  }
  requireNoProblems(stage, "in play");
  result.gameSeconds = engine::world().time();
  game::closeDatabase();
}

std::string oneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

}  // namespace

fs::path solutionPath(const Setting& setting, int level) {
  return playtest::solutionFile(setting.solutions, level);
}

JobResult runJob(const Job& job, const Setting& setting) {
  JobResult result;
  try {
    play(job, setting, result);
    result.finished = true;
  } catch (const std::exception& failure) {
    result.failure = failure.what();
    if (result.failure.size() > kLongestFailure) result.failure.resize(kLongestFailure);
  }
  return result;
}

std::string JobResult::serialize() const {
  return fmt::format("{:d} {:d} {:d} {} {} {} {} {}\n{}", finished, won, lost, shots, par, stars,
                     kills.empty() ? "-" : kills, gameSeconds, oneLine(failure));
}

JobResult JobResult::deserialize(const std::string& text) {
  JobResult result;
  std::istringstream fields(text);
  fields >> result.finished >> result.won >> result.lost >> result.shots >> result.par >> result.stars >>
      result.kills >> result.gameSeconds;
  if (!fields) return {.failure = "the job ended without a result"};
  if (result.kills == "-") result.kills.clear();
  fields.ignore(1);
  std::getline(fields, result.failure);
  return result;
}

}  // namespace levelcheck
