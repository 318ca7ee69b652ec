/*
 * Runs routines against game time. A started routine becomes a run in a list and is stepped to its
 * first wait; after that, resumeDue picks it up once the clock has passed its due time. Awaiting
 * another routine makes that one the run's innermost frame, while awaiting a Wait sets run.wait,
 * which ends the stepping loop. Stopping merely marks a run, and the next resumeDue removes it.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// Waits are often written as floats, a hair over a whole number of ticks.
constexpr double kTolerance = 1e-5;

bool hasLostSubject(const RoutineRun& run) {
  for (auto frame = run.innermost; frame; frame = frame.promise().caller) {
    const Handle subject = frame.promise().subject;
    if (subject != Handle{} && !subject.resolve()) return true;
  }
  return false;
}

}  // namespace

void Routine::await_suspend(Coroutine caller) {
  promise_type& promise = coroutine_.promise();
  promise.caller = caller;
  promise.run = caller.promise().run;
  promise.run->innermost = coroutine_;
}

void Routine::await_resume() const {
  if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

void Wait::await_suspend(Routine::Coroutine waiting) const {
  // The floor matters: a negative wait would read as none set and keep resume looping, and zero
  // would be due again at the same time.
  waiting.promise().run->wait = std::max(duration, 2 * kTolerance);
}

void Scheduler::start(Routine routine, Handle host, std::string name) {
  const Routine::Coroutine coroutine = routine.coroutine_;
  RoutineRun& run = runs_.emplace_back(std::move(routine), host, std::move(name), coroutine);
  coroutine.promise().run = &run;
  resume(run);
}

void Scheduler::stop(Handle host, std::string_view name) {
  for (RoutineRun& run : runs_) run.ended |= run.host == host && run.name == name;
}

void Scheduler::stopAll(Handle host) {
  for (RoutineRun& run : runs_) run.ended |= run.host == host;
}

bool Scheduler::isRunning(Handle host, std::string_view name) const {
  return std::ranges::any_of(
      runs_, [&](const RoutineRun& run) { return !run.ended && run.host == host && run.name == name; });
}

void Scheduler::resumeDue() {
  // Removal happens here and not in stop, so a routine that stops itself is not destroyed while it
  // runs.
  runs_.remove_if([](const RoutineRun& run) { return run.ended; });
  std::vector<RoutineRun*> due;
  for (RoutineRun& run : runs_) {
    if (run.due <= now_ + kTolerance) due.push_back(&run);
  }
  // Rounded, so that two waits ending together by different sums count as equal.
  std::ranges::sort(due, {}, [](const RoutineRun* run) {
    // Times are grouped in steps of 0.0001, so 1.0 and 1.00001 tie and the order of going to sleep
    // decides.
    return std::pair(std::llround(run->due / kTolerance / 10), run->order);
  });
  for (RoutineRun* run : due) {
    // Checked just before each resume, since a routine earlier in this pass may have destroyed the
    // host.
    run->ended |= !run->host.resolve() || hasLostSubject(*run);
    if (!run->ended) resume(*run);
  }
}

// Steps into awaited routines and back out of finished ones, until one of them waits on time.
void Scheduler::resume(RoutineRun& run) {
  run.wait = -1;
  while (run.wait < 0) {
    const Routine::Coroutine frame = run.innermost;
    frame.resume();
    if (!frame.done()) continue;
    run.innermost = frame.promise().caller;
    if (run.innermost) continue;
    run.ended = true;
    guarded([&] { run.routine.await_resume(); });
    return;
  }
  run.due = now_ + run.wait;
  run.order = ++sleeps_;
}

}  // namespace engine
