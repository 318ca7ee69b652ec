#pragma once

#include <filesystem>

#include "playtest/script.h"

namespace playtest {

struct RunOptions {
  std::filesystem::path dataFolder;
  engine::WorldSettings world;
  platform::Instant now = platform::ScriptedClock::kDefaultStart;
  bool trace = false;      // name each line on the standard error as it is done
  bool mixReport = false;  // mix the game's sound in step with it, and say at the end how loud it got
};

// Returns whether the script passed, having printed why not.
//
// The game keeps state in statics, so this process never runs it. The steps run in a chain of child
// processes: one ends when the game does, and also just before a launch.
bool runScript(const Script& script, const RunOptions& options);

}  // namespace playtest
