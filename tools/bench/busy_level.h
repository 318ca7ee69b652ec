#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "playtest/stage.h"

// The level with the most objects, built and played from its recorded solution in the game itself.
namespace bench {

struct LevelFigures {
  double startMs = 0;        // building it, its first tick and its first frame with every sprite painted
  double firstFrameMs = 0;   // of that
  double worstTickMs = 0;    // of the game alone
  double worstFrameMs = 0;   // a tick and the frame drawn after it, with whatever is painted anew
  double medianFrameMs = 0;  // a frame alone, once the level is under way
  int differingPixels = 0;   // of some frames, from the same frames drawn whole
  bool won = false;
};

struct FrameTimes {
  double medianMs = 0;
  double worstMs = 0;
  int differingPixels = 0;  // of some frames, from the same frames drawn whole
};

struct BusiestLevel {
  int level = 0;
  std::size_t objects = 0;
};

// Runs a game of its own, in a temporary folder; they share the game's statics, so one at a time.
class LevelBench {
 public:
  LevelBench();
  ~LevelBench();
  LevelBench(const LevelBench&) = delete;
  LevelBench& operator=(const LevelBench&) = delete;

  // The lab map's frames once its pictures are painted, each after a tick. Call it first, before any level.
  FrameTimes drawMap();
  BusiestLevel findBusiest();
  // Drawn in software at 1280x720, as a window without a graphics card would be.
  LevelFigures play(int level);

 private:
  std::filesystem::path folder_;
  std::optional<playtest::Stage> stage_;
};

}  // namespace bench
