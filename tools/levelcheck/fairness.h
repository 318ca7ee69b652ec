#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What a level must give a human hand, and the draws that test it. docs/levels.md gives the bars.
namespace levelcheck {

inline constexpr int kFirstSeasonalLevel = 241;

inline constexpr int kSeedRuns = 20;    // the exact solution, each with other zombie types
inline constexpr int kSloppyRuns = 30;  // at each of the two hands
inline constexpr int kRandomRuns = 40;
inline constexpr int kFirstAimColumns = 8;
inline constexpr int kFirstAimRows = 5;
inline constexpr int kFirstAims = kFirstAimColumns * kFirstAimRows;

// How far a tap lands from its aim, at most; every shot is also up to kTimeSlip early or late.
inline constexpr float kSteadyHand = 0.15f;
inline constexpr float kShakyHand = 0.3f;
inline constexpr double kTimeSlip = 0.1;

// The seasonal lab counts as a lab apart, after the others.
int labOfLevel(int level);
std::string labName(int lab);

// The aims that a player can take: the marker over a finger anywhere in view, below the HUD.
engine::Rect reachable(const engine::Rect& view);
// The middle of cell `index` of an even grid over the area, row by row from the bottom left.
engine::Vec2 firstAim(const engine::Rect& area, int index);

// The seed of one run, from the run's seed and what the run is. Each run of each kind of each level draws
// from its own, and two run seeds give unrelated draws.
enum class Draw : uint8_t { ZombieTypes, SteadyHand, ShakyHand, Random, FirstAim };
uint64_t drawSeed(uint64_t runSeed, int level, Draw draw, int run);

// What the plays of one level came to.
struct Tally {
  bool exactHolds = false;  // built, idle, and won in par by its solution
  int seedWins = 0;         // of kSeedRuns
  int steadyWins = 0;       // in par, of kSloppyRuns
  int shakyWins = 0;        // in par, of kSloppyRuns
  int randomWins = 0;       // of kRandomRuns, with all the zombies that the game gives
  int firstAimLosses = 0;   // of kFirstAims
  int faultyPlays = 0;      // that could not be finished, or logged a problem
};

// The bars that the tally falls short of, by name; none for a fair level.
std::vector<std::string> failedBars(int level, const Tally& tally);

// The kind of a level's object that counts towards what a level brings in: weapons, contraptions, movers and
// props, with the sizes of one template counted as one ("p_Plank_3" is "p_Plank"). Cannons, platforms, walls,
// blocks, ramps, pegs and mounts are scenery, and have none.
std::optional<std::string> kindOf(std::string_view templateName);

}  // namespace levelcheck
