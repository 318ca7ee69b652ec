// Plays every level in the real game, each in processes of its own, and says which hold. docs/levels.md
// describes what a level must do to hold.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/resources.h"
#include "game/shell/labs.h"
#include "levelcheck/contact_sheet.h"
#include "levelcheck/level_jobs.h"
#include "levelcheck/process_pool.h"
#include "platform/installation.h"
#include "playtest/solution.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;

constexpr int kSloppyRuns = 10;
constexpr int kRandomRuns = 20;
constexpr int kFirstSeasonalLevel = 241;

int labOfLevel(int level) { return level >= kFirstSeasonalLevel ? game::kSeasonalLab : game::labOf(level); }
std::string labName(int lab) { return lab == game::kSeasonalLab ? "seasonal" : std::to_string(lab); }

// Wins of kSloppyRuns that a lab's levels need: the first two labs teach, and must forgive more.
int sloppyWinsNeeded(int level) {
  constexpr int kForgivingLabs = 2;
  const int lab = labOfLevel(level);
  return lab >= 1 && lab <= kForgivingLabs ? 9 : 7;
}

struct Options {
  uint64_t seed = 1;
  bool deep = false;
  fs::path sheets;
  int width = 1;
  Setting setting;
  std::vector<int> levels;
};

// Every level file of the shipped resources, by number.
std::set<int> findLevels() {
  std::set<int> levels;
  for (const std::string_view folder : {"Levels", "SpecialLevels"}) {
    for (const std::string& path : engine::resources::list(folder)) {
      const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
      constexpr std::string_view kPrefix = "level-";
      if (!name.starts_with(kPrefix)) continue;
      if (const std::optional<int> number = engine::parseInt(name.substr(kPrefix.size())))
        levels.insert(*number);
    }
  }
  return levels;
}

uint64_t derivedSeed(uint64_t seed, int level, JobKind kind, int run) {
  engine::Random mix(seed);
  const uint64_t base = mix.next();
  engine::Random spread(base ^ (static_cast<uint64_t>(level) << 32) ^ (static_cast<uint64_t>(kind) << 24) ^
                        static_cast<uint64_t>(run));
  return spread.next() >> 1;
}

// Of every job run, for the speed.
double gameSecondsPlayed = 0;

// Runs the jobs, and reads their results.
std::vector<JobResult> runJobs(const std::vector<Job>& jobs, const Options& options) {
  const std::vector<std::string> outputs = runInProcesses(
      static_cast<int>(jobs.size()), options.width,
      [&](int index) { return runJob(jobs[static_cast<std::size_t>(index)], options.setting).serialize(); });
  std::vector<JobResult> results;
  for (const std::string& output : outputs) {
    results.push_back(output.empty() ? JobResult{.failure = "the game crashed"}
                                     : JobResult::deserialize(output));
    gameSecondsPlayed += results.back().gameSeconds;
  }
  return results;
}

struct LevelReport {
  int level = 0;
  std::optional<playtest::Solution> solution;
  std::string solutionFault;
  JobResult idle;
  JobResult solve;
  int sloppyWins = 0;
  int randomWins = 0;
  int randomWinsInPar = 0;
  std::vector<std::string> faults;
};

void judgeIdle(LevelReport& report) {
  const JobResult& idle = report.idle;
  if (!idle.finished) return report.faults.push_back("does not build: " + idle.failure);
  if (idle.won || idle.lost)
    report.faults.push_back(
        fmt::format("left alone, it is {} within {:g} s", idle.won ? "won" : "lost", kIdleSeconds));
}

void judgeSolution(LevelReport& report) {
  if (!report.solution) return report.faults.push_back(report.solutionFault);
  const JobResult& solve = report.solve;
  const int shots = report.solution->par();
  if (!solve.finished) return report.faults.push_back("the solution cannot be played: " + solve.failure);
  if (solve.par != shots)
    report.faults.push_back(
        fmt::format("the seed database's par is {}, the solution's {} shots", solve.par, shots));
  if (!solve.won) {
    report.faults.push_back(fmt::format("the solution {} after {} of {} shots",
                                        solve.lost ? "loses" : "does not win", solve.shots, shots));
  } else if (solve.shots != shots) {
    report.faults.push_back(fmt::format("the solution wins after {} of {} shots", solve.shots, shots));
  } else if (solve.stars != 3) {
    report.faults.push_back(fmt::format("the solution wins {} stars, not 3", solve.stars));
  }
}

bool solutionHolds(const LevelReport& report) { return report.faults.empty(); }

std::string rowOf(const LevelReport& report, const Options& options) {
  std::string row = fmt::format("Level {:>3}  ", report.level);
  if (report.faults.empty()) {
    row += fmt::format("holds  par {}, 3 stars", report.solution->par());
  } else {
    row += "FAILS  " + report.faults.front();
    for (std::size_t i = 1; i < report.faults.size(); ++i) row += "; " + report.faults[i];
  }
  if (options.deep) {
    row += fmt::format("  | sloppy {}/{}, random {}/{} ({} in par)", report.sloppyWins, kSloppyRuns,
                       report.randomWins, kRandomRuns, report.randomWinsInPar);
  }
  return row;
}

void printRandomTable(const std::vector<LevelReport>& reports) {
  struct Tally {
    int levels = 0, wins = 0, winsInPar = 0;
  };
  std::map<int, Tally> labs;
  for (const LevelReport& report : reports) {
    Tally& tally = labs[labOfLevel(report.level)];
    ++tally.levels;
    tally.wins += report.randomWins;
    tally.winsInPar += report.randomWinsInPar;
  }
  fmt::print("\nA player who taps at random, {} runs a level:\n{:>8} {:>7} {:>6} {:>11}\n", kRandomRuns,
             "lab", "levels", "wins", "within par");
  for (const auto& [lab, tally] : labs) {
    const double runs = tally.levels * kRandomRuns;
    fmt::print("{:>8} {:>7} {:>5.1f}% {:>10.1f}%\n", labName(lab), tally.levels, 100 * tally.wins / runs,
               100 * tally.winsInPar / runs);
  }
  fmt::print("\n");
}

void drawSheets(const std::vector<LevelReport>& reports, const Options& options) {
  std::map<int, std::vector<SheetFrame>> labs;
  for (const LevelReport& report : reports) {
    const fs::path frame = options.sheets / fmt::format("Level-{}.png", report.level);
    if (report.idle.finished && exists(frame))
      labs[labOfLevel(report.level)].push_back({report.level, frame});
  }
  for (const auto& [lab, frames] : labs) {
    const fs::path sheet = options.sheets / fmt::format("lab-{}.png", labName(lab));
    drawContactSheet(sheet, frames);
    for (const SheetFrame& frame : frames) fs::remove(frame.picture);
    fmt::print("drew {}\n", sheet.string());
  }
}

std::vector<LevelReport> check(const Options& options) {
  std::vector<LevelReport> reports;
  std::vector<Job> jobs;
  for (const int level : options.levels) {
    LevelReport& report = reports.emplace_back(LevelReport{.level = level});
    try {
      report.solution = playtest::Solution::load(solutionPath(options.setting, level));
    } catch (const std::exception& failure) {
      report.solutionFault = exists(solutionPath(options.setting, level))
                                 ? std::string("its solution is unreadable: ") + failure.what()
                                 : "it has no solution: " + solutionPath(options.setting, level).string();
    }
    const fs::path frame =
        options.sheets.empty() ? fs::path() : options.sheets / fmt::format("Level-{}.png", level);
    jobs.push_back({.level = level, .kind = JobKind::Idle, .seed = options.seed, .sheetFrame = frame});
    if (report.solution)
      jobs.push_back({.level = level, .kind = JobKind::Solve, .seed = report.solution->seed});
  }
  const std::vector<JobResult> results = runJobs(jobs, options);
  std::size_t next = 0;
  for (LevelReport& report : reports) {
    report.idle = results[next++];
    if (report.solution) report.solve = results[next++];
    judgeIdle(report);
    judgeSolution(report);
  }

  if (options.deep) {
    std::vector<Job> deepJobs;
    std::vector<std::size_t> owners;
    for (std::size_t i = 0; i < reports.size(); ++i) {
      const LevelReport& report = reports[i];
      if (!report.idle.finished) continue;
      for (int run = 0; run < kSloppyRuns && solutionHolds(report); ++run) {
        deepJobs.push_back({.level = report.level,
                            .kind = JobKind::Sloppy,
                            .run = run,
                            .seed = derivedSeed(options.seed, report.level, JobKind::Sloppy, run),
                            .kills = report.solve.kills});
        owners.push_back(i);
      }
      for (int run = 0; run < kRandomRuns; ++run) {
        deepJobs.push_back({.level = report.level,
                            .kind = JobKind::Random,
                            .run = run,
                            .seed = derivedSeed(options.seed, report.level, JobKind::Random, run)});
        owners.push_back(i);
      }
    }
    const std::vector<JobResult> deepResults = runJobs(deepJobs, options);
    for (std::size_t j = 0; j < deepJobs.size(); ++j) {
      LevelReport& report = reports[owners[j]];
      const JobResult& result = deepResults[j];
      if (deepJobs[j].kind == JobKind::Sloppy) {
        report.sloppyWins += result.won;
      } else {
        report.randomWins += result.won;
        report.randomWinsInPar += result.won && result.shots <= result.par;
      }
    }
    for (LevelReport& report : reports) {
      const int needed = sloppyWinsNeeded(report.level);
      if (solutionHolds(report) && report.sloppyWins < needed)
        report.faults.push_back(fmt::format("a sloppy player wins {} runs of {}, not {}", report.sloppyWins,
                                            kSloppyRuns, needed));
    }
  }
  return reports;
}

int run(int argc, char** argv) {
  Options options;
  options.width = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  options.setting.solutions = playtest::solutionFolder();
  std::vector<int> levels;

  CLI::App app("Plays every level in the real game, and says which hold.");
  app.add_option("levels", levels, "The levels to check; all by default");
  app.add_option("--seed", options.seed, "Of the sloppy and random players' errors and zombie types");
  app.add_flag("--deep", options.deep, "Also play the solution sloppily, and tap at random");
  app.add_option("--sheet", options.sheets, "Draw each lab's first frames into this folder");
  app.add_option("--jobs", options.width, "Levels played at once; one for each core by default")
      ->check(CLI::PositiveNumber);
  app.add_option("--solutions", options.setting.solutions, "The folder of the recorded solutions");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  engine::silenceInfoLog();
  platform::mountShippedResources();
  const std::set<int> found = findLevels();
  for (const int level : levels) {
    if (!found.contains(level)) throw engine::Error("there is no level file for level {}", level);
  }
  options.levels = levels.empty() ? std::vector<int>(found.begin(), found.end()) : levels;
  if (!options.sheets.empty()) fs::create_directories(options.sheets);

  const auto started = std::chrono::steady_clock::now();
  const std::vector<LevelReport> reports = check(options);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  int holding = 0;
  for (const LevelReport& report : reports) {
    fmt::print("{}\n", rowOf(report, options));
    holding += report.faults.empty();
  }
  if (options.deep) printRandomTable(reports);
  if (!options.sheets.empty()) drawSheets(reports, options);
  fmt::print("{:.0f} s of play in {:.1f} s on {} cores, {:.0f} times real time on each\n", gameSecondsPlayed,
             took.count(), options.width, gameSecondsPlayed / took.count() / options.width);
  fmt::print("{} of {} levels hold\n", holding, reports.size());
  return holding == std::ssize(reports) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace levelcheck

int main(int argc, char** argv) {
  try {
    return levelcheck::run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
