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

}  // namespace
}  // namespace game
