// Kills the game with SIGKILL at random moments of play, trades and saves. After each kill every store must
// pass SQLite's integrity check, what is saved must lie between what the last finished step left and what the
// step under way would leave (no won level, balance or unlock lost, none torn), and the next launch must
// start.

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a player does, a step at a time. Each step changes the saved state in one direction only.
struct Step {
  const char* what;
  const char* lines;
};

constexpr Step kSteps[] = {
    {"the first launch and level 1", "device interstitials\nlaunch\nplay through 1 1"},
    {"level 2, by Next", "play through 2 2"},
    {"home to the map", "wait 3\ntap level_completed/btn_home\nwait for map\nwait 1"},
    {"a coin pack",
     "tap btn_coins\nwait for coins_inApp\nwait 1.5\ntap btnCoinsId_02/btn_buy_02\n"
     "wait for alertPopup/btn_ok\ntap alertPopup/btn_ok\nwait for map\nwait 1"},
    {"a gem pack",
     "tap btn_gems\nwait for gems_inApp\nwait 1.5\ntap btnGemsId_02/btn_buy_02\n"
     "wait for alertPopup/btn_ok\ntap alertPopup/btn_ok\nwait for map\nwait 1"},
    {"a free spin", "tap btn_spin\nwait 2\ntap Other/Spin\nwait 12"},
    {"two spins for gems", "tap dailySpinReward/bg/btn_Buy\nwait 3"},
    {"back to the map",
     "tap dailySpinReward/bg/btn_close\nwait 2\ntap DailySpin_Root/btn_Close\nwait for map\nwait 1"},
    {"levels 3 and 4", "play through 3 4"},
    {"level 5, then quitting", "play through 5 5\nwait 3\nquit"},
};
constexpr int kStepCount = std::size(kSteps);

// What the stores hold of the player's progress.
struct Saved {
  std::map<int, int> bestScores;  // of the levels won
  std::map<std::string, double> balances;
  std::map<std::string, double> unlocks;  // flags that only ever rise
  std::vector<std::string> damaged;       // stores that fail the integrity check
};

constexpr const char* kBalances[] = {"TotalCoins", "TotalGems"};

bool isUnlock(const std::string& key) {
  return key.starts_with("episod_") || key == "DoneInapp" || key.starts_with("power_unlocked");
}

Saved readSaved(const fs::path& folder) {
  Saved saved;
  for (const char* name : {"preferences.db", "newData.db", "reminders.db"}) {
    const fs::path file = folder / name;
    if (!exists(file)) continue;
    try {
      SQLite::Database store(file.string(), SQLite::OPEN_READWRITE);
      if (store.execAndGet("PRAGMA integrity_check").getString() != "ok") saved.damaged.push_back(name);
    } catch (const std::exception& failure) {
      saved.damaged.push_back(fmt::format("{} ({})", name, failure.what()));
    }
  }
  if (exists(folder / "preferences.db")) {
    SQLite::Database preferences((folder / "preferences.db").string(), SQLite::OPEN_READWRITE);
    if (!preferences.tableExists("preferences")) return saved;  // killed before the first save
    SQLite::Statement rows(preferences, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
      const std::string key = rows.getColumn(0).getString();
      const double value = rows.getColumn(1).getDouble();
      if (std::ranges::find(kBalances, key) != std::end(kBalances)) saved.balances[key] = value;
      if (isUnlock(key)) saved.unlocks[key] = value;
    }
  }
  if (exists(folder / "newData.db")) {
    SQLite::Database levels((folder / "newData.db").string(), SQLite::OPEN_READWRITE);
    if (!levels.tableExists("levelInfo")) return saved;
    SQLite::Statement rows(levels, "SELECT id, levelScore FROM levelInfo WHERE totalStar > 0");
    while (rows.executeStep()) saved.bestScores[rows.getColumn(0).getInt()] = rows.getColumn(1).getInt();
  }
  return saved;
}

// Why `now` does not lie between `before` and `after`, if it does not.
std::vector<std::string> outsideBounds(const Saved& now, const Saved& before, const Saved& after) {
  std::vector<std::string> faults;
  for (const std::string& store : now.damaged) faults.push_back(store + " is damaged");
  for (const auto& [level, score] : before.bestScores) {
    if (!now.bestScores.contains(level) || now.bestScores.at(level) < score)
      faults.push_back(fmt::format("level {} lost its win or best score", level));
  }
  for (const auto& [level, score] : now.bestScores) {
    if (!after.bestScores.contains(level)) faults.push_back(fmt::format("level {} is won too early", level));
  }
  for (const char* key : kBalances) {
    const auto value = [key](const Saved& saved) {
      return saved.balances.contains(key) ? saved.balances.at(key) : 0;
    };
    const double low = std::min(value(before), value(after)), high = std::max(value(before), value(after));
    if (value(now) < low || value(now) > high)
      faults.push_back(fmt::format("{} is {}, not from {} to {}", key, value(now), low, high));
  }
  for (const auto& [key, value] : before.unlocks) {
    if (!now.unlocks.contains(key) || now.unlocks.at(key) < value) faults.push_back(key + " went back");
  }
  return faults;
}

struct Run {
  int stepsDone = 0;
  std::vector<Clock::duration> stepEnds;  // after the start, as the trace told them
  bool passed = false;
  std::string errors;
};

// When to kill: this long after so many steps are done.
struct Kill {
  int afterSteps = 0;
  Clock::duration delay{};
};

class Checker {
 public:
  Checker(fs::path playtest, fs::path scratch)
      : playtest_(std::move(playtest)), scratch_(std::move(scratch)) {
    std::ofstream file(scratch_ / "steps.play");
    int line = 0;
    for (int step = 0; step < kStepCount; ++step) {
      file << fmt::format("# {}\n", kSteps[step].what);
      ++line;
      for (const std::string_view command : engine::split(kSteps[step].lines, "\n")) {
        file << command << '\n';
        stepOfLine_[++line] = step;
      }
    }
  }

  // The stores as each number of steps leaves them, from none to all, and how long each step takes.
  void recordReferences() {
    references_.resize(kStepCount + 1);
    for (int steps = 1; steps <= kStepCount; ++steps) {
      const fs::path folder = scratch_ / fmt::format("reference-{}", steps);
      const Run run = play(folder, firstSteps(steps), std::nullopt);
      if (!run.passed) throw engine::Error("the first {} steps do not pass:\n{}", steps, run.errors);
      references_[steps] = readSaved(folder);
    }
    const Run whole = play(scratch_ / "reference-timed", scratch_ / "steps.play", std::nullopt);
    if (whole.stepsDone != kStepCount) throw engine::Error("the steps do not all pass:\n{}", whole.errors);
    for (int step = 0; step < kStepCount; ++step)
      stepLengths_[step] = whole.stepEnds[step] - (step == 0 ? Clock::duration{} : whole.stepEnds[step - 1]);
  }

  // One kill at a moment drawn from `seed`; returns what went wrong. Stores are opened as the game opens
  // them, so that a write-ahead log left by the kill is taken in first.
  std::vector<std::string> killOnce(int seed) noexcept {
    try {
      return tryKill(seed);
    } catch (const std::exception& failure) {
      return {fmt::format("kill {}: {}", seed, failure.what())};
    }
  }

  void printKillsByStep() const {
    for (int step = 0; step < kStepCount; ++step)
      fmt::print("{:4} during {}\n", killsDuring_[step].load(), kSteps[step].what);
  }

 private:
  std::vector<std::string> tryKill(int seed) {
    // A step at random, and a moment in it: by time alone, the first launch would take most of the kills.
    std::mt19937 whim(static_cast<unsigned>(seed));
    const int step = std::uniform_int_distribution<int>(0, kStepCount - 1)(whim);
    const Kill kill{.afterSteps = step,
                    .delay = std::chrono::duration_cast<Clock::duration>(
                        stepLengths_[step] * std::uniform_real_distribution<double>(0, 1)(whim))};
    const fs::path folder = scratch_ / fmt::format("kill-{}", seed);
    const Run killed = play(folder, scratch_ / "steps.play", kill);
    const int during = std::min(killed.stepsDone, kStepCount - 1);
    ++killsDuring_[during];

    std::vector<std::string> faults = outsideBounds(readSaved(folder), references_[killed.stepsDone],
                                                    references_[std::min(killed.stepsDone + 1, kStepCount)]);
    const Run relaunch = play(folder, scratch_ / "relaunch.play", std::nullopt);
    if (!relaunch.passed) faults.push_back("the next launch failed:\n" + relaunch.errors);
    for (std::string& fault : faults)
      fault = fmt::format("killed during \"{}\": {}", kSteps[during].what, fault);
    fs::remove_all(folder);
    return faults;
  }

  fs::path firstSteps(int steps) const {
    const fs::path script = scratch_ / fmt::format("first-{}.play", steps);
    std::ofstream file(script);
    for (int step = 0; step < steps; ++step) file << kSteps[step].lines << '\n';
    if (steps == 1) std::ofstream(scratch_ / "relaunch.play") << "launch\nwait 3\n";
    return script;
  }

  // Runs playtest on the script, and kills it and its game at that moment if it is still running. The steps
  // are counted on the steps' script alone.
  Run play(const fs::path& folder, const fs::path& script, std::optional<Kill> kill) const {
    int trace[2];
    if (pipe(trace) != 0) throw engine::Error("cannot make a pipe");
    const pid_t child = spawnPlaytest(folder, script, trace);
    const Clock::time_point start = Clock::now();

    std::atomic<int> stepsDone = 0;
    std::atomic<bool> over = false;
    std::thread killer;
    if (kill) {
      killer = std::thread([&] {
        while (!over && stepsDone < kill->afterSteps)
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        const Clock::time_point deadline = Clock::now() + kill->delay;
        while (!over && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (!over) ::kill(-child, SIGKILL);
      });
    }

    Run run;
    const bool countsSteps = script.filename() == "steps.play";
    std::string pending;
    char buffer[4096];
    for (ssize_t got; (got = read(trace[0], buffer, sizeof buffer)) > 0;) {
      pending.append(buffer, static_cast<std::size_t>(got));
      for (std::size_t end; (end = pending.find('\n')) != pending.npos; pending.erase(0, end + 1)) {
        const std::string line = pending.substr(0, end);
        if (!line.starts_with("done ")) {
          run.errors += line + '\n';
        } else if (const int step = endedStep(line); countsSteps && step >= 0) {
          run.stepsDone = step + 1;
          run.stepEnds.push_back(Clock::now() - start);
          stepsDone = run.stepsDone;
        }
      }
    }
    close(trace[0]);
    int status = 0;
    waitpid(child, &status, 0);
    over = true;
    if (killer.joinable()) killer.join();
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
  }

  // The step that a trace line ("done FILE:LINE: the line") ends, or -1.
  int endedStep(const std::string& line) const {
    const int number = std::atoi(line.c_str() + line.find(':') + 1);
    const auto step = stepOfLine_.find(number), next = stepOfLine_.find(number + 1);
    if (step == stepOfLine_.end()) return -1;
    return next == stepOfLine_.end() || next->second != step->second ? step->second : -1;
  }

  pid_t spawnPlaytest(const fs::path& folder, const fs::path& script, const int trace[2]) const {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, trace[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, trace[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // its own group, to be killed whole
    const std::string program = playtest_.string(), data = folder.string(), file = script.string();
    const char* const arguments[] = {program.c_str(), "--trace",    "--data-dir",
                                     data.c_str(),    file.c_str(), nullptr};
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program.c_str(), &actions, &attributes, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(trace[1]);
    if (failed != 0) throw engine::Error("cannot start {}", program);
    return child;
  }

  fs::path playtest_;
  fs::path scratch_;
  std::map<int, int> stepOfLine_;  // the steps' script's lines, by number
  std::vector<Saved> references_;
  std::array<Clock::duration, kStepCount> stepLengths_{};
  std::array<std::atomic<int>, kStepCount> killsDuring_{};
};

}  // namespace

int main(int argc, char** argv) {
  int kills = 200;
  int seed = 1;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  CLI::App app("Kills the game at random moments and checks that nothing saved is lost.");
  app.add_option("--kills", kills, "How many times");
  app.add_option("--seed", seed, "Of the moments");
  app.add_option("--jobs", jobs, "Kills at once")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  try {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path scratch = fs::temp_directory_path() / fmt::format("killcheck-{}", getpid());
    fs::create_directories(scratch);
    Checker checker(self.parent_path() / "playtest", scratch);
    checker.recordReferences();

    std::atomic<int> next = 0;
    std::mutex report;
    std::vector<std::string> faults;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < jobs; ++worker) {
      workers.emplace_back([&] {
        for (int kill; (kill = next++) < kills;) {
          std::vector<std::string> found = checker.killOnce(seed * 100000 + kill);
          const std::lock_guard lock(report);
          faults.insert(faults.end(), found.begin(), found.end());
        }
      });
    }
    for (std::thread& worker : workers) worker.join();
    fs::remove_all(scratch);
    checker.printKillsByStep();
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    fmt::print("{} kills, {} faults\n", kills, faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
