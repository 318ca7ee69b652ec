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
#include "levelcheck/fairness.h"
#include "playtest/script.h"
#include "playtest/solution.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;
using game::scr_CannonMove;
using game::scr_MC_Play;
using playtest::Player;
using playtest::Solution;

constexpr double kOutcomePatience = 30;  // after the last shot
constexpr double kResultPatience = 20;   // from the win to the stored stars
constexpr double kSettlingMargin = 2;    // beyond what the exact play took to be won
// The game waits that long after the last zombie before it offers more.
constexpr double kLastZombieFlight = 5.5;
// A shot that loses the level does so within that: a weapon leaves the view, or a barrel is blocked.
constexpr double kFirstAimWatch = 6;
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
// The last target gone is a win: its routine may start a tick later.
bool won() { return playtest::levelIsWon() || scr_MC_Play::levelWon(); }
bool settled() { return won() || playtest::levelIsLost(); }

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
  player.wait(1);
  result.targets = scr_MC_Play::targetsLeft();
  player.wait(kIdleSeconds - 1);
  result.won = playtest::levelIsWon();
  result.lost = playtest::levelIsLost();
}

void solve(Player& player, const Job& job, const Setting& setting, JobResult& result) {
  Solution solution = Solution::load(solutionPath(setting, job.level));
  // The errors draw from a stream of their own, so that they do not follow the zombie types.
  engine::Random whim(engine::Random(job.seed).next());
  std::optional<playtest::Sloppiness> sloppiness;
  if (job.kind != JobKind::Solve) solution.seed = job.seed;
  if (job.kind == JobKind::Sloppy)
    sloppiness = playtest::Sloppiness{.aim = job.hand, .time = kTimeSlip, .whim = &whim};
  const playtest::SolutionRun run = playSolution(player, solution, sloppiness);
  result.shots = run.shotsFired;
  if (job.kind == JobKind::Solve) {
    waitForOutcome(player);
    result.won = playtest::levelIsWon();
    if (result.won) result.settling = engine::world().time() - run.lastShotAt;
    if (result.won) result.stars = storedStars(player, job.level);
  } else {
    // No more time than the exact play needed, and a little over.
    const double until = run.lastShotAt + job.settling + kSettlingMargin;
    player.waitUntil(settled, std::max(0.0, until - engine::world().time()));
    result.won = won();
  }
  result.lost = playtest::levelIsLost();
}

// Taps anywhere that a player could aim as soon as the cannon is armed, until the level is decided or the
// level's zombies are gone: the rescue that comes then is a video, and the free refill comes once for good.
void tapAtRandom(Player& player, const Job& job, JobResult& result) {
  engine::Random whim(engine::Random(job.seed).next());
  engine::world().random = engine::Random(job.seed);
  playtest::armCannon(player);
  const engine::Rect area = reachable(engine::camera().view());
  double lastShotAt = engine::world().time();
  const auto spent = [&] {
    return !scr_CannonMove::hasZombiesLeft() && engine::world().time() >= lastShotAt + kLastZombieFlight;
  };
  while (player.waitUntil([&] { return settled() || playtest::cannonIsArmed() || spent(); })) {
    if (settled() || spent()) break;
    const engine::Vec2 aim{whim.real(area.min.x, area.max.x), whim.real(area.min.y, area.max.y)};
    playtest::shootAt(player, aim);
    lastShotAt = engine::world().time();
    ++result.shots;
  }
  result.won = won();
  result.lost = playtest::levelIsLost();
}

// A first shot at one cell of the grid, and whether the level is lost before anything else is tried.
void aimFirst(Player& player, const Job& job, JobResult& result) {
  engine::world().random = engine::Random(job.seed);
  playtest::armCannon(player);
  playtest::shootAt(player, firstAim(reachable(engine::camera().view()), job.run));
  result.shots = 1;
  player.waitUntil(settled, kFirstAimWatch);
  result.won = won();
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
    case JobKind::Seeded:
    case JobKind::Sloppy: solve(player, job, setting, result); break;
    case JobKind::Random: tapAtRandom(player, job, result); break;
    case JobKind::FirstAim: aimFirst(player, job, result); break;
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
  return fmt::format("{:d} {:d} {:d} {} {} {} {} {} {}\n{}", finished, won, lost, shots, par, stars, targets,
                     settling, gameSeconds, oneLine(failure));
}

JobResult JobResult::deserialize(const std::string& text) {
  JobResult result;
  std::istringstream fields(text);
  fields >> result.finished >> result.won >> result.lost >> result.shots >> result.par >> result.stars >>
      result.targets >> result.settling >> result.gameSeconds;
  if (!fields) return {.failure = "the job ended without a result"};
  fields.ignore(1);
  std::getline(fields, result.failure);
  return result;
}

}  // namespace levelcheck
