#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "playtest/player.h"

// A level's recorded solution, and the ways of playing it. docs/levels.md describes the file.
namespace playtest {

struct SolutionShot {
  double time = 0;  // seconds after the cannon was first armed under `enter`
  engine::Vec2 aim{0};

  bool operator==(const SolutionShot&) const = default;
};

struct Solution {
  std::string idea;
  uint64_t seed = 1;
  std::vector<SolutionShot> shots;

  int par() const { return static_cast<int>(shots.size()); }

  // These raise an Error naming the file and line of what is wrong.
  static Solution parse(std::string_view text, std::string_view fileName);
  static Solution load(const std::filesystem::path& file);
};

// tests/solutions of the source tree that the program was built in.
std::filesystem::path solutionFolder();
std::filesystem::path solutionFile(const std::filesystem::path& folder, int level);

bool cannonIsArmed();
bool levelIsWon();
bool levelIsLost();

// The aim marker stands this far above the finger, as in the game.
inline constexpr engine::Vec2 kMarkerAboveFinger{0, 1};

// Waits until the cannon is armed, and taps so that the aim marker stands at `aim`. Raises an Error if the
// cannon stays unarmed, or if the finger would have to be off the screen.
void shootAt(Player& player, engine::Vec2 aim);

// Taps away the lesson cards that hold the cannon as a level begins, as a player reads and dismisses them,
// until the cannon is armed. Raises an Error if it is not armed in time.
void armCannon(Player& player);

// The error of one tap: anywhere in a disc of radius `aim`, evenly over its area, and up to `time` early or
// late.
struct Slip {
  engine::Vec2 aim{0};
  double time = 0;
};
Slip drawSlip(engine::Random& whim, float aim, double time);

// A player who follows a solution with errors, and fires each shot once, hit or miss.
struct Sloppiness {
  float aim = 0.15f;     // the most that a tap lands from its aim point, in world units
  double time = 0.1;     // the most that a shot is early or late, in seconds
  engine::Random* whim;  // draws the errors
};

struct SolutionRun {
  int shotsFired = 0;
  bool won = false;
  bool lost = false;
  double lastShotAt = 0;  // game time
};

inline constexpr double kLastShotWindow = 6;

// What `enter` gives a level between its build and its solution, which is recorded from then: timed shots
// meet the movers in the phase that they had that long after the build.
inline constexpr double kSetUpSeconds = 1.1;

// Plays the shots of a level just begun, after seeding the game's random numbers, timed from the moment the
// cannon is armed or from `clockStart` if that is given. A first shot already overdue then goes at once,
// and the later ones keep to the clock. A sloppy shot is early or late by its own error, from the moment that
// the exact player would have fired it. It stops early once the level is decided; after the last shot
// it waits until then, or until kLastShotWindow has passed with the cannon armed.
SolutionRun playSolution(Player& player, const Solution& solution,
                         const std::optional<Sloppiness>& sloppiness = std::nullopt,
                         std::optional<double> clockStart = std::nullopt);

}  // namespace playtest
