#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// One play of one level, in a process of its own: the game keeps its state in statics.
namespace levelcheck {

enum class JobKind {
  Idle,    // built, then left alone
  Solve,   // the recorded solution, played exactly
  Sloppy,  // the solution with errors, repeating misses
  Random,  // taps anywhere while zombies last
};

struct Job {
  int level = 0;
  JobKind kind = JobKind::Idle;
  int run = 0;                       // which of the runs of its kind
  uint64_t seed = 0;                 // of the zombie types and the errors; the solution's own for Solve
  std::string kills;                 // Sloppy: '1' for each shot that killed when played exactly
  std::filesystem::path sheetFrame;  // Idle: where to save the first frame, if anywhere
};

struct JobResult {
  bool finished = false;  // false if the job failed, and `failure` says why
  std::string failure;
  bool won = false;
  bool lost = false;
  int shots = 0;
  int par = 0;    // in the seed database
  int stars = 0;  // stored by the win
  std::string kills;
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
