// Plays every level in the real game, each in processes of its own, and says which hold. docs/levels.md
// describes what a level must do to hold.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/resources.h"
#include "game/play/level_file.h"
#include "game/shell/labs.h"
#include "levelcheck/contact_sheet.h"
#include "levelcheck/fairness.h"
#include "levelcheck/level_jobs.h"
#include "levelcheck/process_pool.h"
#include "platform/installation.h"
#include "playtest/solution.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;

// Filled by run() from the command line and only read from then on. An empty `sheets` or `csv`
// path means that output is not wanted, and `width` is how many processes play at once.
struct Options {
  uint64_t seed = 1;
  bool deep = false;
  fs::path sheets;
  int width = 1;
  Setting setting;
  std::vector<int> levels;
  fs::path csv;
};

// Every level file of the shipped resources, by number.
std::set<int> findLevels() {
  // A set, so the numbers come out in ascending order and a number found in both folders counts
  // once.
  std::set<int> levels;
  for (const std::string_view folder : {"Levels", "SeasonalLevels"}) {
    for (const std::string& path : engine::resources::list(folder)) {
      // For a path without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path
      // is taken as the name.
      const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
      constexpr std::string_view kPrefix = "level-";
      if (!name.starts_with(kPrefix)) continue;
      // A name whose rest does not parse as a number is passed over without an error.
      if (const std::optional<int> number = engine::parseInt(name.substr(kPrefix.size())))
        levels.insert(*number);
    }
  }
  return levels;
}

// Of every job run, for the speed.
double gameSecondsPlayed = 0;

// Runs the jobs, and reads their results.
std::vector<JobResult> runJobs(const std::vector<Job>& jobs, const Options& options) {
  // The work runs in a forked child, whose memory is lost when it exits, so the result travels
  // back as text. The outputs keep the order of the jobs, so results[i] answers jobs[i]; check()
  // and playDeep() both rely on this.
  const std::vector<std::string> outputs = runInProcesses(
      static_cast<int>(jobs.size()), options.width,
      [&](int index) { return runJob(jobs[static_cast<std::size_t>(index)], options.setting).serialize(); });
  std::vector<JobResult> results;
  for (const std::string& output : outputs) {
    // An empty output means the process died. The result then keeps finished = false and zero game
    // seconds, and the judges treat it like any other failed job.
    results.push_back(output.empty() ? JobResult{.failure = "the game crashed"}
                                     : JobResult::deserialize(output));
    // Summed here in the parent, because a child's change to this variable would stay in the
    // child.
    gameSecondsPlayed += results.back().gameSeconds;
  }
  return results;
}

// Filled in stages: check() loads the solution and stores the two exact plays, the judges add
// `faults`, playDeep() adds the tally and the failed bars, and countKinds() fills in the kinds
// last.
struct LevelReport {
  int level = 0;
  std::optional<playtest::Solution> solution;
  std::string solutionFault;
  JobResult idle;
  JobResult solve;
  std::vector<std::string> faults;  // of the exact play
  std::string playFailure;          // the first of --deep's plays that could not be finished
  Tally tally;
  std::vector<std::string> failedBars;  // with --deep
  std::vector<std::string> kinds;
  int newKinds = 0;

  // Without --deep, `failedBars` stays empty, so the exact play alone decides.
  bool holds() const { return faults.empty() && failedBars.empty(); }
};

// Adds a fault if the level cannot be played at all, or if it ends by itself with nobody touching
// it. An unfinished play returns early, since its `won` and `lost` tell nothing.
void judgeIdle(LevelReport& report) {
  const JobResult& idle = report.idle;
  if (!idle.finished) return report.faults.push_back("does not build: " + idle.failure);
  if (idle.won || idle.lost)
    report.faults.push_back(
        fmt::format("left alone, it is {} within {:g} s", idle.won ? "won" : "lost", kIdleSeconds));
}

// A missing solution or an unfinished play ends the judgement at once. A wrong par does not: it is
// noted, and the outcome is still judged, so a level can get both faults. Of the outcome, only the
// first thing wrong is reported: no win, then the number of shots, then the stars.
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
    // The play was won here, but the win did not come with the last recorded shot. A solution of 4
    // shots that wins after 3 is a fault, as its par is then not what the level needs.
    report.faults.push_back(fmt::format("the solution wins after {} of {} shots", solve.shots, shots));
  } else if (solve.stars != 3) {
    report.faults.push_back(fmt::format("the solution wins {} stars, not 3", solve.stars));
  }
}

std::string rowOf(const LevelReport& report) {
  std::string row = fmt::format("Level {:>3}  ", report.level);
  if (report.faults.empty()) {
    // The solution can be dereferenced here because judgeSolution() adds a fault whenever it is
    // missing. A row must therefore not be made before the judges have run.
    row += fmt::format("holds  par {}, 3 stars", report.solution->par());
  } else {
    row += "FAILS  " + report.faults.front();
    for (std::size_t i = 1; i < report.faults.size(); ++i) row += "; " + report.faults[i];
  }
  return row;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  // The separator goes in front of a part, and only once there is text before it: "a" and "b" with
  // ", " give "a, b", and no parts give an empty text.
  for (const std::string& part : parts) text += (text.empty() ? "" : std::string(between)) + part;
  return text;
}

// A level without a solution counts as par 0, in the rows as well as in the lab's average.
int parOf(const LevelReport& report) { return report.solution ? report.solution->par() : 0; }

// A whole of zero gives "-" instead of a division by zero; 1 of 4 gives "25%".
std::string percent(double part, double whole) {
  return whole > 0 ? fmt::format("{:.0f}%", 100 * part / whole) : "-";
}

// The heading and the rows use the same column widths, so a change to one format string needs the
// same change in the other. The "exact" column looks at `faults` alone, while the verdict also
// needs every bar of the deep plays to be met.
void printLevelTable(const std::vector<LevelReport>& reports) {
  fmt::print("{:>5} {:>8} {:>7} {:>3} {:>5} {:>3}  {:<5} {:>5} {:>5} {:>5} {:>6} {:>9}  {}\n", "level", "lab",
             "targets", "par", "kinds", "new", "exact", "seeds", "0.15", "0.3", "random", "first-aim",
             "verdict");
  for (const LevelReport& report : reports) {
    const Tally& tally = report.tally;
    fmt::print("{:>5} {:>8} {:>7} {:>3} {:>5} {:>3}  {:<5} {:>5} {:>5} {:>5} {:>6} {:>9}  {}\n", report.level,
               labName(labOfLevel(report.level)), report.idle.targets, parOf(report), report.kinds.size(),
               report.newKinds, report.faults.empty() ? "holds" : "FAILS",
               fmt::format("{}/{}", tally.seedWins, kSeedRuns),
               fmt::format("{}/{}", tally.steadyWins, kSloppyRuns),
               fmt::format("{}/{}", tally.shakyWins, kSloppyRuns),
               fmt::format("{}/{}", tally.randomWins, kRandomRuns), percent(tally.firstAimLosses, kFirstAims),
               report.holds() ? "holds" : "FAILS " + joined(report.failedBars, ", "));
  }
  // Faults are too long for a column, so they follow below the table, with the plays that could
  // not be finished.
  for (const LevelReport& report : reports) {
    if (!report.faults.empty()) fmt::print("{}\n", rowOf(report));
    if (report.tally.faultyPlays > 0) {
      fmt::print("Level {:>3}  {} of its plays cannot be finished, the first: {}\n", report.level,
                 report.tally.faultyPlays, report.playFailure);
    }
  }
}

// Quoted, as a CSV field.
std::string csvField(std::string_view text) {
  std::string field = "\"";
  // A quote inside the field is doubled, so say "hi" is written as "say ""hi""". Commas and
  // semicolons need nothing more than the outer quotes.
  for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + '"';
}

void writeCsv(const fs::path& file, const std::vector<LevelReport>& reports) {
  std::ofstream out(file);
  if (!out) throw engine::Error("cannot write {}", file.string());
  // These 16 names must stay in the order of the 16 values written for each level below.
  out << "level,lab,targets,par,kinds,new_kinds,exact,seed_wins,steady_wins,shaky_wins,random_wins,"
         "first_aim_losses,faulty_plays,holds,failed_bars,faults\n";
  for (const LevelReport& report : reports) {
    const Tally& tally = report.tally;
    // A copy, so that the failed deep play appears in the last column without becoming a fault of
    // the report, which would change holds().
    std::vector<std::string> faults = report.faults;
    if (!report.playFailure.empty()) faults.push_back(report.playFailure);
    out << fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", report.level,
                       labName(labOfLevel(report.level)), report.idle.targets, parOf(report),
                       report.kinds.size(), report.newKinds, report.faults.empty() ? "holds" : "fails",
                       tally.seedWins, tally.steadyWins, tally.shakyWins, tally.randomWins,
                       tally.firstAimLosses, tally.faultyPlays, report.holds() ? "yes" : "no",
                       csvField(joined(report.failedBars, "; ")), csvField(joined(faults, "; ")));
  }
}

// Lab by lab, for the curve across the game: the seasonal lab last.
void printLabTable(const std::vector<LevelReport>& reports) {
  // Sums for one lab; inside this function the name hides the Tally of a single level's deep
  // plays.
  struct Tally {
    int levels = 0, holding = 0, targets = 0, par = 0, kindsPerLevel = 0, newKinds = 0, mostNew = 0;
    int steady = 0, shaky = 0, random = 0;
    std::set<std::string> kinds;
  };
  // The map below is sorted by this place, so the seasonal lab gets the one after the last
  // ordinary lab. The printing loop turns any place above kLabCount back into the seasonal lab.
  const auto order = [](int lab) { return lab == game::kSeasonalLab ? game::kLabCount + 1 : lab; };
  std::map<int, Tally> labs;
  for (const LevelReport& report : reports) {
    Tally& lab = labs[order(labOfLevel(report.level))];
    ++lab.levels;
    lab.holding += report.holds();
    lab.targets += report.idle.targets;
    lab.par += parOf(report);
    // Counts a kind again for each level that has it, whereas the set counts it once. Levels with
    // {a, b} and {b, c} give 4 here, so 2.0 per level, but 3 kinds for the lab.
    lab.kindsPerLevel += static_cast<int>(report.kinds.size());
    lab.newKinds += report.newKinds;
    lab.mostNew = std::max(lab.mostNew, report.newKinds);
    lab.kinds.insert(report.kinds.begin(), report.kinds.end());
    lab.steady += report.tally.steadyWins;
    lab.shaky += report.tally.shakyWins;
    lab.random += report.tally.randomWins;
  }
  fmt::print("\n{:>8} {:>6} {:>7} {:>4} {:>5} {:>9} {:>4} {:>8} {:>6} {:>6} {:>6} {:>5}\n", "lab", "levels",
             "targets", "par", "kinds", "per level", "new", "most new", "0.15", "0.3", "random", "hold");
  for (const auto& [place, lab] : labs) {
    // A double, so that the averages keep their fractions: 7 targets in 2 levels print as 3.50. It
    // is at least 1, because a lab enters the map only with a level.
    const double levels = lab.levels;
    fmt::print("{:>8} {:>6} {:>7.2f} {:>4.2f} {:>5} {:>9.1f} {:>4} {:>8} {:>6} {:>6} {:>6} {:>5}\n",
               labName(place > game::kLabCount ? game::kSeasonalLab : place), lab.levels,
               lab.targets / levels, lab.par / levels, lab.kinds.size(), lab.kindsPerLevel / levels,
               lab.newKinds, lab.mostNew, percent(lab.steady, levels * kSloppyRuns),
               percent(lab.shaky, levels * kSloppyRuns), percent(lab.random, levels * kRandomRuns),
               lab.holding);
  }
  fmt::print("\n");
}

void drawSheets(const std::vector<LevelReport>& reports, const Options& options) {
  std::map<int, std::vector<SheetFrame>> labs;
  for (const LevelReport& report : reports) {
    // The same name that check() gives to the idle job as its `sheetFrame`; the two must change
    // together.
    const fs::path frame = options.sheets / fmt::format("Level-{}.png", report.level);
    // A level whose idle play failed is left out, even if a picture of that name lies in the
    // folder from before.
    if (report.idle.finished && exists(frame))
      labs[labOfLevel(report.level)].push_back({report.level, frame});
  }
  for (const auto& [lab, frames] : labs) {
    const fs::path sheet = options.sheets / fmt::format("lab-{}.png", labName(lab));
    drawContactSheet(sheet, frames);
    // The single frames only feed the sheet, so they are removed once it has been drawn.
    for (const SheetFrame& frame : frames) fs::remove(frame.picture);
    fmt::print("drew {}\n", sheet.string());
  }
}

// The jobs of --deep for one level.
void addDeepJobs(const LevelReport& report, const Options& options, std::vector<Job>& jobs) {
  const int level = report.level;
  // A seed depends on the --seed option, the level, the draw and the run, not on when the job is
  // played. The same option therefore repeats the same plays, and playDeep() may reorder the jobs
  // freely.
  const auto seed = [&](Draw draw, int run) { return drawSeed(options.seed, level, draw, run); };
  for (int run = 0; run < kRandomRuns; ++run)
    jobs.push_back({.level = level, .kind = JobKind::Random, .run = run, .seed = seed(Draw::Random, run)});
  // The sloppy and seeded plays both follow the recorded solution, so a level without one gets
  // only the random plays and the first aims.
  if (report.solution) {
    // A solution that never won leaves the sloppy plays the usual window.
    const double settling = report.solve.won ? report.solve.settling : playtest::kLastShotWindow;
    for (int run = 0; run < kSloppyRuns; ++run) {
      // Each run is played once with either hand, and each hand has draws of its own.
      for (const auto& [hand, draw] :
           {std::pair{kSteadyHand, Draw::SteadyHand}, {kShakyHand, Draw::ShakyHand}}) {
        jobs.push_back({.level = level,
                        .kind = JobKind::Sloppy,
                        .run = run,
                        .seed = seed(draw, run),
                        .hand = hand,
                        .settling = settling});
      }
    }
    for (int run = 0; run < kSeedRuns; ++run) {
      jobs.push_back({.level = level,
                      .kind = JobKind::Seeded,
                      .run = run,
                      .seed = seed(Draw::ZombieTypes, run),
                      .settling = settling});
    }
  }
  // Here `run` is not a repetition but a place: each cell of the grid gets one shot.
  for (int cell = 0; cell < kFirstAims; ++cell)
    jobs.push_back(
        {.level = level, .kind = JobKind::FirstAim, .run = cell, .seed = seed(Draw::FirstAim, cell)});
}

// Gathers the deep jobs of all levels into one list, so that processes stay busy across levels,
// then sorts them, plays them and counts each result for the level it came from.
void playDeep(std::vector<LevelReport>& reports, const Options& options) {
  std::vector<Job> jobs;
  std::vector<std::size_t> owners;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    // A level that does not build would fail every play, so it gets no jobs, but its bars are
    // still worked out at the end.
    if (!reports[i].idle.finished) continue;
    addDeepJobs(reports[i], options, jobs);
    // Gives every job just added the index of its report. If the first report adds 5 jobs and the
    // second 3, `owners` holds five 0s and then three 1s.
    owners.resize(jobs.size(), i);
  }
  std::vector<std::size_t> order(jobs.size());
  std::iota(order.begin(), order.end(), 0);
  // The longest kinds first, so that the cores finish together.
  const auto length = [&](std::size_t j) {
    switch (jobs[j].kind) {
      case JobKind::Random: return 0;
      case JobKind::Sloppy: return 1;
      case JobKind::Seeded: return 2;
      default: return 3;
    }
  };
  // Sorts indices and not the jobs themselves, so that the way back to the owner is kept. With a
  // FirstAim job at 0 and a Random job at 1, `order` becomes {1, 0}, and the first result belongs
  // to owners[1].
  std::ranges::stable_sort(order, {}, length);
  std::vector<Job> sorted;
  for (const std::size_t j : order) sorted.push_back(jobs[j]);
  const std::vector<JobResult> results = runJobs(sorted, options);

  for (std::size_t k = 0; k < order.size(); ++k) {
    const Job& job = sorted[k];
    const JobResult& result = results[k];
    LevelReport& report = reports[owners[order[k]]];
    Tally& tally = report.tally;
    if (!result.finished) {
      // Tests the count before raising it, so only the first failure in the order of `sorted` is
      // kept. An unfinished play adds to no other count.
      if (tally.faultyPlays++ == 0) report.playFailure = result.failure;
      continue;
    }
    switch (job.kind) {
      case JobKind::Seeded: tally.seedWins += result.won; break;
      // Comparing floats for equality works here because addDeepJobs() copied `hand` from the same
      // constant and nothing has calculated with it since.
      case JobKind::Sloppy:
        (job.hand == kSteadyHand ? tally.steadyWins : tally.shakyWins) += result.won;
        break;
      case JobKind::Random: tally.randomWins += result.won; break;
      // The one kind that counts losses: it asks whether a single shot can end the level at once.
      case JobKind::FirstAim: tally.firstAimLosses += result.lost; break;
      default: break;
    }
  }
  // Only now are all plays counted, and the bars need the complete tally as well as the verdict of
  // the exact play.
  for (LevelReport& report : reports) {
    report.tally.exactHolds = report.faults.empty();
    report.failedBars = failedBars(report.level, report.tally);
  }
}

// The kinds of object of every level, and those that no level before it has, by the order of play.
void countKinds(std::vector<LevelReport>& reports, const std::set<int>& allLevels) {
  std::map<int, std::vector<std::string>> kindsOf;
  std::map<int, int> newOf;
  std::set<std::string> seen;
  // Goes through every level found, not just those checked, so that a level's new kinds come out
  // the same when it is checked alone.
  for (const int level : allLevels) {
    std::set<std::string> kinds;
    try {
      for (const game::LevelObject& object : game::LevelFile::load(level).objects) {
        if (const std::optional<std::string> kind = kindOf(object.name)) kinds.insert(*kind);
      }
    } catch (const std::exception&) {
      // The idle play names what is wrong with the file.
    }
    kindsOf[level].assign(kinds.begin(), kinds.end());
    // insert() says true only for a kind not seen before, so counting also records it. If the
    // first level has {a, b} and the next {b, c}, they get 2 and 1 new kinds.
    newOf[level] = static_cast<int>(
        std::ranges::count_if(kinds, [&](const std::string& kind) { return seen.insert(kind).second; }));
  }
  for (LevelReport& report : reports) {
    report.kinds = kindsOf[report.level];
    report.newKinds = newOf[report.level];
  }
}

// Plays each level untouched and with its exact solution, judges both, and then starts the deep
// plays if asked for. A solution that does not load is kept as a fault text, so one bad level does
// not stop the others.
std::vector<LevelReport> check(const Options& options) {
  std::vector<LevelReport> reports;
  std::vector<Job> jobs;
  for (const int level : options.levels) {
    // This reference holds only until the next emplace_back may move the vector's contents, so it
    // must not be kept beyond this turn of the loop.
    LevelReport& report = reports.emplace_back(LevelReport{.level = level});
    try {
      report.solution = playtest::Solution::load(solutionPath(options.setting, level));
    } catch (const std::exception& failure) {
      report.solutionFault = exists(solutionPath(options.setting, level))
                                 ? std::string("its solution is unreadable: ") + failure.what()
                                 : "it has no solution: " + solutionPath(options.setting, level).string();
    }
    // An empty path tells the idle job to save no picture.
    const fs::path frame =
        options.sheets.empty() ? fs::path() : options.sheets / fmt::format("Level-{}.png", level);
    jobs.push_back({.level = level, .kind = JobKind::Idle, .seed = options.seed, .sheetFrame = frame});
    if (report.solution)
      jobs.push_back({.level = level, .kind = JobKind::Solve, .seed = report.solution->seed});
  }
  const std::vector<JobResult> results = runJobs(jobs, options);
  // Walks the results in the order in which the jobs were added: one for each level, and a second
  // only where there is a solution. With three levels, the middle one without a solution, the
  // results are idle, solve, idle, idle, solve. A change to the jobs above needs the same change
  // here.
  std::size_t next = 0;
  for (LevelReport& report : reports) {
    report.idle = results[next++];
    if (report.solution) report.solve = results[next++];
    judgeIdle(report);
    judgeSolution(report);
  }

  // Must come after the judging, since the deep plays use the idle result, the settling time of
  // the solution and the faults found.
  if (options.deep) playDeep(reports, options);
  return reports;
}

int run(int argc, char** argv) {
  Options options;
  // sysconf gives -1 if it cannot tell, and then one process is used.
  options.width = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  // Set before parsing, so that it stands as the default unless --solutions replaces it.
  options.setting.solutions = playtest::solutionFolder();
  std::vector<int> levels;

  CLI::App app("Plays every level in the real game, and says which hold.");
  app.add_option("levels", levels, "The levels to check; all by default");
  app.add_option("--seed", options.seed, "Of every draw of --deep: errors, zombie types and random taps");
  app.add_flag("--deep", options.deep, "Also measure how fair each level is to a human hand");
  app.add_option("--csv", options.csv, "Write the table of levels here as CSV");
  app.add_option("--sheet", options.sheets, "Draw each lab's first frames into this folder");
  app.add_option("--jobs", options.width, "Levels played at once; one for each core by default")
      ->check(CLI::PositiveNumber);
  app.add_option("--solutions", options.setting.solutions, "The folder of the recorded solutions");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    // CLI11 also leaves parse() by an exception for --help, and exit() then prints the help and
    // returns 0, which counts as success.
    return app.exit(failure) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  engine::silenceInfoLog();
  // findLevels() lists the mounted resources, so this has to come first.
  platform::mountShippedResources();
  const std::set<int> found = findLevels();
  // An unknown level stops the run before anything is played.
  for (const int level : levels) {
    if (!found.contains(level)) throw engine::Error("there is no level file for level {}", level);
  }
  // Levels named on the command line keep the order given; otherwise all are taken in ascending
  // order.
  options.levels = levels.empty() ? std::vector<int>(found.begin(), found.end()) : levels;
  // The folder has to exist before the idle jobs save their frames into it.
  if (!options.sheets.empty()) fs::create_directories(options.sheets);

  const auto started = std::chrono::steady_clock::now();
  std::vector<LevelReport> reports = check(options);
  // The tables and the CSV file show the kinds, so they are counted before any output.
  countKinds(reports, found);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  int holding = 0;
  for (const LevelReport& report : reports) holding += report.holds();
  if (options.deep) {
    printLevelTable(reports);
    printLabTable(reports);
  } else {
    for (const LevelReport& report : reports) fmt::print("{}\n", rowOf(report));
  }
  if (!options.csv.empty()) writeCsv(options.csv, reports);
  if (!options.sheets.empty()) drawSheets(reports, options);
  // The last figure is the speed of one process: 6000 s of play in 10 s on 8 cores is 75 times
  // real time on each.
  fmt::print("{:.0f} s of play in {:.1f} s on {} cores, {:.0f} times real time on each\n", gameSecondsPlayed,
             took.count(), options.width, gameSecondsPlayed / took.count() / options.width);
  fmt::print("{} of {} levels hold\n", holding, reports.size());
  // The exit status fails if a single level does, so a calling script can act on it.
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
