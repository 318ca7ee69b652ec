#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// One play of one level, in a process of its own: the game keeps its state in statics.
namespace levelcheck {

enum class JobKind {
  Idle,      // built, then left alone
  Solve,     // the recorded solution, played exactly
  Seeded,    // the same, with other zombie types
  Sloppy,    // the solution with errors, each shot fired once
  Random,    // taps anywhere while the level's zombies last
  FirstAim,  // one shot, to see whether it loses the level at once
};

struct Job {
  int level = 0;
  JobKind kind = JobKind::Idle;
  int run = 0;          // which of the runs of its kind: for FirstAim, the cell of the grid
  uint64_t seed = 0;    // of the zombie types and the errors; the solution's own for Solve
  float hand = 0;       // Sloppy: the most that a tap lands from its aim
  double settling = 0;  // Seeded, Sloppy: how long the exact play took from its last shot to the win
  std::filesystem::path sheetFrame;  // Idle: where to save the first frame, if anywhere
};

struct JobResult {
  bool finished = false;  // false if the job failed, and `failure` says why
  std::string failure;
  bool won = false;
  bool lost = false;
  int shots = 0;
  int par = 0;             // in the seed database
  int stars = 0;           // stored by the win
  int targets = 0;         // as the level begins
  double settling = 0;     // Solve: from the last shot to the win
  double gameSeconds = 0;  // played, from the launch on

  std::string serialize() const;
  static JobResult deserialize(const std::string& text);
};

struct Setting {
  std::filesystem::path solutions;
};

inline constexpr double kIdleSeconds = 20;

// Plays the job in this process's one game. It never throws: a failure is in the result.
JobResult runJob(const Job& job, const Setting& setting);

std::filesystem::path solutionPath(const Setting& setting, int level);

}  // namespace levelcheck
