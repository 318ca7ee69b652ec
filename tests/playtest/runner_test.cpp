#include <gmock/gmock.h>
#include <sys/time.h>

#include <csignal>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "playtest/runner.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

// Each leg of the game runs in a child that the runner waits for. A host that keeps a timer, as a fuzzer
// does, sends the runner signals meanwhile, and none of them may end the wait.
TEST(Runner, SignalsToTheRunnerDoNotBreakOffTheGame) {
  engine::silenceInfoLog();
  engine::resources::mount("resources");
  struct sigaction ignored {};
  ignored.sa_handler = [](int) {};  // and no SA_RESTART, as a host's handler may have it
  sigaction(SIGALRM, &ignored, nullptr);
  const itimerval often{{0, 2000}, {0, 2000}};
  setitimer(ITIMER_REAL, &often, nullptr);

  TemporaryFolder folder;
  std::istringstream source("launch\nwait 5\nquit\nlaunch\nwait 5");
  RunOptions options;
  options.dataFolder = folder.path();
  const bool passed = runScript(parseScript(source, "script"), options);
  const itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  EXPECT_TRUE(passed);
}

// A finger cannot touch below the screen, so no aim may ask for one there.
TEST(Runner, AShotThatNeedsAFingerOffTheScreenFails) {
  engine::silenceInfoLog();
  engine::resources::mount("resources");
  for (const auto& [aim, reachable] : {std::pair{"0 -3.9", true}, std::pair{"0 -4.1", false}}) {
    TemporaryFolder folder;
    std::istringstream source(fmt::format("progress 2\nlaunch\nwait for map\nenter 2\nshoot {}", aim));
    RunOptions options;
    options.dataFolder = folder.path();
    EXPECT_EQ(runScript(parseScript(source, "script"), options), reachable) << aim;
  }
}

}  // namespace
}  // namespace playtest
