#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "engine/routines/routine.h"

namespace engine {

// One started routine, with the routines it is waiting on.
struct RoutineRun {
  Routine routine;
  Handle host;
  std::string name;
  Routine::Coroutine innermost;
  double due = 0;
  uint64_t order = 0;  // of going to sleep, which settles equal due times
  double wait = -1;    // set by a co_await on time
  bool ended = false;
};

// Resumes routines in order of due time.
class Scheduler {
 public:
  // Runs the routine up to its first wait.
  void start(Routine routine, Handle host, std::string name);
  // A routine that stops itself still runs on to its next wait.
  void stop(Handle host, std::string_view name);
  void stopAll(Handle host);
  bool isRunning(Handle host, std::string_view name) const;

  void setTime(double now) { now_ = now; }
  void resumeDue();

 private:
  void resume(RoutineRun& run);

  std::list<RoutineRun> runs_;
  double now_ = 0;
  uint64_t sleeps_ = 0;
};

}  // namespace engine
