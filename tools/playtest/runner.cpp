/*
 * Plays a script in a chain of forked processes and sums them up in one verdict. runScript puts a
 * Handover in shared memory and forks one child at a time. In the child a Leg restores the device,
 * runs steps from the handover's next one on, and stops when the game has ended, the script is
 * done or a launch needs a new process. The parent only waits and forks again, until a child fails
 * or no step is left.
 */
#include "playtest/runner.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bitset>
#include <csignal>
#include <cstring>
#include <span>

#include "engine/audio/mixer.h"
#include "engine/core/strings.h"

namespace playtest {
namespace {

using ErrorsSeen = std::bitset<64>;  // one bit for each of a run of `expect error` lines

// What one process leaves to the next, in memory that they all share.
struct Handover {
  // Moves on only once a step has passed its checks, so after a crash it still names the step that
  // was running. Whatever is kept in this struct must not point to memory that one child
  // allocated, for the next child does not have it.
  std::size_t nextStep = 0;
  platform::Instant now;
  ErrorsSeen errorsSeen;  // of those expected just before the next step
  MonkeyRun monkeyRun;
  // Tells the parent that a failing exit has been explained already; without it the failure is
  // reported as a crash.
  bool failureWasPrinted = false;
  engine::MixLevels mix;  // of the legs so far
};

// Runs steps for as long as one process can.
class Leg {
 public:
  Leg(const Script& script, const RunOptions& options, Handover& handover)
      : script_(script),
        trace_(options.trace),
        handover_(handover),
        stage_(options.dataFolder, options.world, &handover.monkeyRun) {
    stage_.narrateMonkey = options.trace;
    stage_.relaunch = [this] { relaunch(); };
    stage_.mixesSound = options.mixReport;
  }

  bool run() {
    try {
      restoreDevice();
      // The first step runs before the test: a leg that begins at a launch has launched nothing
      // yet, so testing first would hand over at once, and the parent would fork for the same step
      // without end.
      do {
        runStep();
      } while (!mustHandOver());
    } catch (const std::exception& failure) {
      printFailure(failure.what());
      return false;
    }
    handover_.now = stage_.device().clock().now();
    // A killed game gets no chance to tidy up: _exit skips destructors and exit handlers. It skips
    // the flushing of stdio as well, so that is done first.
    if (stage_.killed()) {
      std::fflush(nullptr);
      _exit(EXIT_SUCCESS);
    }
    return true;
  }

 private:
  const Step& step() const { return script_.steps[handover_.nextStep]; }

  // The last launch before this step, once more.
  void relaunch() {
    // Starts at the step before the current one and ends after step 0: from step 3 it looks at 2,
    // 1 and 0. At step 0 the loop does not run, and the unsigned index is not used after wrapping.
    for (std::size_t i = handover_.nextStep; i-- > 0;) {
      const Step& earlier = script_.steps[i];
      if (earlier.command->kind == Command::Kind::Launch)
        return earlier.command->run(stage_, earlier.arguments);
    }
    throw engine::Error("nothing was launched that could be launched again");
  }

  // Each process starts with a new device, so the clock goes on from where the last leg left it,
  // and the device settings among the steps already done are applied again in their order. Other
  // kinds of step are not repeated.
  void restoreDevice() {
    stage_.device().clock().set(handover_.now);
    for (const Step& earlier : std::span(script_.steps).first(handover_.nextStep)) {
      if (earlier.command->kind == Command::Kind::DeviceSetting)
        earlier.command->run(stage_, earlier.arguments);
    }
  }

  bool mustHandOver() const {
    // The size is compared first, because step() may not be called past the last step.
    if (handover_.nextStep == script_.steps.size() || stage_.ended()) return true;
    return step().command->kind == Command::Kind::Launch && !stage_.launched();
  }

  void runStep() {
    place_ = step().place;
    step().command->run(stage_, step().arguments);
    // After a kill nothing is committed, so that what the game had not yet saved is lost, as it
    // would be on a device.
    if (!stage_.killed()) stage_.device().preferences().commit();
    checkProblems();
    // A monkey cut short by a quit or a kill plays on in the next process.
    if (stage_.monkeyRun().underway) return;
    // Unbuffered, so that it has been told even if the process is killed a moment later.
    if (trace_) fmt::print(stderr, "done {}\n", place_);
    ++handover_.nextStep;
  }

  // Entry i of the expected errors stands just before step i, and entry i + 1 just after it, so
  // there is one entry more than there are steps. An expected error may come from the step on
  // either side of its line: when the earlier step logs it, seenAfter carries that to the later
  // step, which then need not log it again.
  void checkProblems() {
    const std::vector<ExpectedError>& before = script_.expectedErrors[handover_.nextStep];
    const std::vector<ExpectedError>& after = script_.expectedErrors[handover_.nextStep + 1];
    ErrorsSeen seenAfter;
    std::string unexpected;
    for (const std::string& problem : stage_.takeProblems()) {
      const ErrorsSeen matchesBefore = matches(before, problem);
      const ErrorsSeen matchesAfter = matches(after, problem);
      // Leaves out a problem whose text is already contained in what has been collected, so
      // repeats are told once.
      if ((matchesBefore | matchesAfter).none() && !engine::contains(unexpected, problem)) {
        unexpected += (unexpected.empty() ? "" : "\n  ") + problem;
      }
      handover_.errorsSeen |= matchesBefore;
      seenAfter |= matchesAfter;
    }
    expect(unexpected.empty(), "{}", unexpected);

    requireAll(before, std::exchange(handover_.errorsSeen, seenAfter));
    // After the last step no other can still bring the error.
    if (handover_.nextStep + 1 == script_.steps.size()) requireAll(after, seenAfter);
  }

  // One problem can satisfy several expected lines, as each needs only to be contained in it. A
  // run of more than 64 lines makes set() throw.
  static ErrorsSeen matches(const std::vector<ExpectedError>& expected, const std::string& problem) {
    ErrorsSeen seen;
    for (std::size_t i = 0; i < expected.size(); ++i)
      seen.set(i, engine::contains(problem, expected[i].text));
    return seen;
  }

  void requireAll(const std::vector<ExpectedError>& expected, ErrorsSeen seen) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (seen.test(i)) continue;
      // The failure is then printed at the place of the unmet expectation instead of at the step.
      place_ = expected[i].place;
      throw engine::Error("no such error was logged");
    }
  }

  void printFailure(std::string_view reason) {
    // Brings out what the game has printed so far before the failure goes to the other stream.
    std::fflush(stdout);
    fmt::print(stderr, "{}\n  {}\n", place_, reason);
    for (const std::string& problem : stage_.takeProblems()) fmt::print(stderr, "  {}\n", problem);
    if (stage_.launched()) fmt::print(stderr, "{}", describeScreen());
  }

  const Script& script_;
  const bool trace_;
  Handover& handover_;
  Stage stage_;
  std::string place_;
};

// Must not return: the child has a copy of runScript's loop and would go on forking by itself.
[[noreturn]] void runChild(const Script& script, const RunOptions& options, Handover& handover) {
  // The kernel kills the child when its parent dies, so that an interrupted run leaves no game
  // behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  bool passed = false;
  try {
    passed = Leg(script, options, handover).run();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n  {}\n", script.steps[handover.nextStep].place, failure.what());
  }
  handover.failureWasPrinted = !passed;
  handover.mix += engine::Mixer::levels();
  std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

bool runScript(const Script& script, const RunOptions& options) {
  // Shared and mapped before the first fork, so that each child writes to the same memory at the
  // same address. A private mapping would keep a child's progress from the parent.
  void* memory = mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  expect(memory != MAP_FAILED, "cannot share memory: {}", std::strerror(errno));
  Handover& handover = *new (memory) Handover{.now = options.now};

  int status = 0;
  while (status == 0 && handover.nextStep < script.steps.size()) {
    const pid_t child = fork();
    if (child == 0) runChild(script, options, handover);
    // A signal to this process, such as a timer's, breaks off the wait and not the game.
    pid_t waited = -1;
    do {
      waited = child > 0 ? waitpid(child, &status, 0) : -1;
    } while (waited < 0 && errno == EINTR);
    expect(waited == child, "cannot run the game: {}", std::strerror(errno));
  }

  // Here a child ended badly without saying why. A crash after the last step, while shutting down,
  // finds nextStep past the end, so the last step is named.
  if (status != 0 && !handover.failureWasPrinted) {
    fmt::print(stderr, "{}\n  the game crashed: {}\n",
               script.steps[std::min(handover.nextStep, script.steps.size() - 1)].place,
               WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see above");
  }
  if (options.mixReport) {
    const engine::MixLevels& mix = handover.mix;
    fmt::print(
        "mix: {} samples, {} beyond full scale in the sum, {} clipped after the limiter, peak {:.2f}\n",
        mix.samples, mix.overFullScale, mix.clipped, mix.peak);
  }
  munmap(memory, sizeof(Handover));
  return status == 0;
}

}  // namespace playtest
