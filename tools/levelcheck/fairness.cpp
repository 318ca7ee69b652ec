/*
 * Supplies the aims and seeds for a level's test plays and holds the tally of their results
 * against limits. A seed depends on nothing but its arguments, so one run can be repeated alone
 * and in any order. Some limits are looser in the teaching labs, which are found from the level's
 * number. Sorting template names into kinds and scenery stands apart from this.
 */
#include "levelcheck/fairness.h"

#include <fmt/format.h>
#include <array>

#include "engine/core/random.h"
#include "game/shell/labs.h"
#include "playtest/solution.h"

namespace levelcheck {
namespace {

constexpr float kHighestTap = 4;  // the HUD begins above

// The first two labs teach, and must forgive more.
bool teaches(int level) {
  const int lab = labOfLevel(level);
  return lab >= 1 && lab <= 2;
}

// Mixes the bits well enough that nearby inputs give unrelated seeds.
uint64_t mix(uint64_t bits) { return engine::Random(bits).next(); }

}  // namespace

int labOfLevel(int level) { return level >= kFirstSeasonalLevel ? game::kSeasonalLab : game::labOf(level); }
std::string labName(int lab) { return lab == game::kSeasonalLab ? "seasonal" : std::to_string(lab); }

engine::Rect reachable(const engine::Rect& view) {
  // The lower corner moves by the marker's offset from the finger; the top is the HUD's edge or
  // the view's, whichever is lower.
  return {view.min + playtest::kMarkerAboveFinger, {view.max.x, std::min(view.max.y, kHighestTap)}};
}

engine::Vec2 firstAim(const engine::Rect& area, int index) {
  // Index 13 is column 5 of row 1, so its aim lies 5.5/8 across the area and 1.5/5 up.
  const int column = index % kFirstAimColumns;
  const int row = index / kFirstAimColumns;
  const engine::Vec2 cell = area.size() / engine::Vec2{kFirstAimColumns, kFirstAimRows};
  return area.min + cell * engine::Vec2{column + 0.5f, row + 0.5f};
}

uint64_t drawSeed(uint64_t runSeed, int level, Draw draw, int run) {
  // The level starts at bit 32, the draw at bit 24, and the run must fit in the 24 bits below, or
  // it would spill into the draw. Level 3, ShakyHand, run 7 gives 0x302000007.
  const uint64_t what =
      (static_cast<uint64_t>(level) << 32) | (static_cast<uint64_t>(draw) << 24) | static_cast<uint64_t>(run);
  // A seed of the game's is a whole number of 0 or more.
  return mix(mix(runSeed) ^ what) >> 1;
}

std::vector<std::string> failedBars(int level, const Tally& tally) {
  const int steadyNeeded = teaches(level) ? 24 : 21;
  const int shakyNeeded = 18;
  const int seedsNeeded = 18;
  // At most 30 or 10 per cent of the random runs, and 5 per cent of the first aims.
  const int randomAllowed = kRandomRuns * (teaches(level) ? 30 : 10) / 100;
  // Multiplies before dividing, as 5 / 100 alone would be 0. Of 40 runs this allows 2 losses, and
  // the line above 12 or 4 random wins. A count equal to its limit still passes.
  const int firstAimLossesAllowed = kFirstAims * 5 / 100;

  std::vector<std::string> failed;
  if (!tally.exactHolds) failed.emplace_back("exact");
  if (tally.faultyPlays > 0) failed.emplace_back("faulty");
  if (tally.seedWins < seedsNeeded) failed.push_back(fmt::format("seeds<{}", seedsNeeded));
  if (tally.steadyWins < steadyNeeded) failed.push_back(fmt::format("0.15<{}", steadyNeeded));
  if (tally.shakyWins < shakyNeeded) failed.push_back(fmt::format("0.3<{}", shakyNeeded));
  if (tally.randomWins > randomAllowed) failed.push_back(fmt::format("random>{}", randomAllowed));
  if (tally.firstAimLosses > firstAimLossesAllowed)
    failed.push_back(fmt::format("first-aim>{}", firstAimLossesAllowed));
  return failed;
}

std::optional<std::string> kindOf(std::string_view templateName) {
  static constexpr std::array<std::string_view, 13> kScenery = {
      "p_Cannon", "p_Platform", "p_Wall",   "p_Block",   "p_Floor",       "p_Pillar",  "p_Ramp",
      "p_Peg",    "p_Strut",    "p_Hanger", "p_Bracket", "p_QuarterPipe", "p_Tutorial"};
  std::string_view kind = templateName;
  // Sizes: "_3", "_2x4".
  if (const std::size_t last = kind.rfind('_'); last != std::string_view::npos && last + 1 < kind.size()) {
    const std::string_view size = kind.substr(last + 1);
    // A size must begin with a digit, so a name ending in "_x" keeps its ending. Only the last
    // suffix is cut.
    if (size.find_first_not_of("0123456789x") == std::string_view::npos && std::isdigit(size.front()))
      kind = kind.substr(0, last);
  }
  for (const std::string_view scenery : kScenery) {
    // Matches by prefix, so a longer name such as "p_WallLeft" is scenery too.
    if (kind.starts_with(scenery)) return std::nullopt;
  }
  return std::string(kind);
}

}  // namespace levelcheck
