#include "playtest/solution.h"
#include "support/level_test.h"

namespace game {
namespace {

class SloppyPlay : public LevelTest {};

// A sloppy player never fires a missed shot again: the level is won in par, or it is not.
TEST_F(SloppyPlay, FiresEachShotOnceHitOrMiss) {
  const Vec2 saw{2, 0};
  const playtest::Solution solution{.idea = "a saw", .seed = 3, .shots = {{0, saw}, {1.5, saw}, {3, saw}}};
  for (const uint64_t seed : {1u, 2u, 3u}) {
    buildWithSpareTarget({{"p_Saw", {saw, -2}}});
    engine::Random whim(seed);
    // Wide enough that some taps miss the blade, and within the view.
    const playtest::SolutionRun run =
        playSolution(player(), solution, playtest::Sloppiness{.aim = 2.5f, .time = 0.1, .whim = &whim});
    EXPECT_EQ(run.shotsFired, 3) << seed;
    EXPECT_EQ(scr_CannonMove::TotalZombies, scr_MC_Play::kZombiesPerLevel - 3) << seed;
    EXPECT_FALSE(run.won) << seed;
  }
}

// Each shot is early or late by an error of its own, from the moment that the exact player fires it: the
// errors of the shots before do not add up.
TEST_F(SloppyPlay, TimesEachShotFromTheExactPlayersMoment) {
  const Vec2 aside{0, -2};
  const playtest::Solution solution{
      .idea = "five shots", .seed = 3, .shots = {{0, aside}, {1, aside}, {2, aside}, {3, aside}, {4, aside}}};
  const auto lastShotAfterStart = [&](std::optional<playtest::Sloppiness> sloppiness) {
    buildWithSpareTarget();
    const double start = world().time();
    return playSolution(player(), solution, sloppiness).lastShotAt - start;
  };
  const double exact = lastShotAfterStart(std::nullopt);
  double largest = 0;
  for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    engine::Random whim(seed);
    const double late =
        lastShotAfterStart(playtest::Sloppiness{.aim = 0, .time = 0.1, .whim = &whim}) - exact;
    EXPECT_LE(std::abs(late), 0.1 + 1.0 / kTicksPerSecond) << seed;
    largest = std::max(largest, std::abs(late));
  }
  EXPECT_GT(largest, 0.03);
}

}  // namespace
}  // namespace game
