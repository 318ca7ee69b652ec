/*
 * Checks the pieces from which a level is judged: random slips of the hand, a seed for each run,
 * the bars a tally must clear, the kinds of playing pieces and the spread of first aims. The
 * random parts run on fixed seeds, so a result repeats from one run of the tests to the next.
 * Bounds are checked on each draw, while evenness is checked on counts and means, with a tolerance
 * that follows from the number of samples.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "levelcheck/fairness.h"
#include "playtest/solution.h"

namespace levelcheck {
namespace {

using namespace testing;

constexpr int kDraws = 20000;

TEST(Slip, SpreadsTapsEvenlyOverTheDiscAndShotsOverTheWindow) {
  engine::Random whim(5);
  int inner = 0, right = 0, above = 0, nearMoment = 0;
  float farthest = 0, earliest = 0, latest = 0;
  for (int i = 0; i < kDraws; ++i) {
    const playtest::Slip slip = playtest::drawSlip(whim, kSteadyHand, kTimeSlip);
    const float distance = glm::length(slip.aim);
    // The slack is for rounding, as a slip at the very rim may come out a hair longer than the
    // radius.
    ASSERT_LE(distance, kSteadyHand + 1e-6f);
    ASSERT_LE(std::abs(slip.time), kTimeSlip + 1e-9);
    farthest = std::max(farthest, distance);
    earliest = std::min(earliest, static_cast<float>(slip.time));
    latest = std::max(latest, static_cast<float>(slip.time));
    // Half the area of the disc lies within 1/sqrt(2) of its radius.
    inner += distance < kSteadyHand / std::sqrt(2.0f);
    right += slip.aim.x > 0;
    above += slip.aim.y > 0;
    nearMoment += std::abs(slip.time) < kTimeSlip / 2;
  }
  // A count of fair halves over 20000 draws has a deviation of sqrt(0.25 / 20000), about 0.0035 as
  // a share, so 0.015 leaves a little over four deviations.
  for (const int half : {inner, right, above, nearMoment}) EXPECT_NEAR(half / double(kDraws), 0.5, 0.015);
  // The outer hundredth of the radius holds 1 - 0.99 * 0.99, about 2 percent of the disc, so some
  // 400 draws should land there.
  EXPECT_GT(farthest, 0.99f * kSteadyHand);
  EXPECT_LT(earliest, -0.99 * kTimeSlip);
  EXPECT_GT(latest, 0.99 * kTimeSlip);
}

// Two run seeds give unrelated samples, every run draws from its own seed, and a seed gives one sample only.
TEST(DrawSeed, GivesEachRunItsOwnReproducibleSeed) {
  std::set<uint64_t> seeds;
  int runs = 0;
  for (const uint64_t runSeed : {1u, 2u}) {
    for (const int level : {1, 2, 40, 41, 160, 241, 260}) {
      for (const Draw draw :
           {Draw::ZombieTypes, Draw::SteadyHand, Draw::ShakyHand, Draw::Random, Draw::FirstAim}) {
        for (int run = 0; run < kRandomRuns; ++run, ++runs) {
          const uint64_t seed = drawSeed(runSeed, level, draw, run);
          // Asking twice with the same arguments shows that no hidden state enters the seed.
          EXPECT_EQ(seed, drawSeed(runSeed, level, draw, run));
          // Below this bound a seed also fits a signed 64-bit integer.
          EXPECT_LT(seed, uint64_t{1} << 63);
          seeds.insert(seed);
        }
      }
    }
  }
  // The set drops duplicates, so equal counts mean that no two runs share a seed, across run
  // seeds, levels and draws alike.
  EXPECT_EQ(std::ssize(seeds), runs);

  // The slips of the same runs under seeds 1 and 2 are uncorrelated.
  double sum = 0;
  int pairs = 0;
  for (int level = 1; level <= 180; ++level) {
    for (int run = 0; run < kSloppyRuns; ++run, ++pairs) {
      engine::Random first(drawSeed(1, level, Draw::SteadyHand, run));
      engine::Random second(drawSeed(2, level, Draw::SteadyHand, run));
      // With both limits at 1 the time of a slip is itself the uniform number wanted here.
      sum += playtest::drawSlip(first, 1, 1).time * playtest::drawSlip(second, 1, 1).time;
    }
  }
  // Each factor is uniform on -1 to 1, so the mean of the products has a deviation of 1/3/sqrt(pairs).
  EXPECT_NEAR(sum / pairs, 0, 4.0 / 3 / std::sqrt(pairs));
}

// Bars are inclusive, so a tally exactly at each of them passes. Levels 1, 2 and 40 are held to 24
// steady wins and at most 12 random ones, levels from 41 on to 21 and 4.
TEST(FailedBars, HoldTheLabsToTheirOwnBars) {
  // Just at every bar of the first two labs, and of the later ones.
  const Tally teaching{.exactHolds = true,
                       .seedWins = 18,
                       .steadyWins = 24,
                       .shakyWins = 18,
                       .randomWins = 12,
                       .firstAimLosses = 2};
  Tally later = teaching;
  later.steadyWins = 21;
  later.randomWins = 4;

  struct Case {
    int level;
    Tally tally;
    std::vector<std::string> failed;
  };
  // The tally comes by value, so each change is made to a copy and the shared one stays at its
  // bars.
  const auto with = [](Tally tally, auto change) {
    change(tally);
    return tally;
  };
  // Swapping the two tallies fails one bar each way: 21 steady wins are too few for level 40, and
  // 12 random wins too many for level 41, where 24 steady wins still pass. An empty tally fails
  // just the four bars that ask for a minimum or a proof, since zero random wins and zero losses
  // lie within the upper limits.
  const std::vector<Case> cases = {
      {1, teaching, {}},
      {40, teaching, {}},
      {41, later, {}},
      {260, later, {}},
      {40, later, {"0.15<24"}},
      {41, teaching, {"random>4"}},
      {249, teaching, {"random>4"}},
      {2, with(teaching, [](Tally& t) { t.exactHolds = false; }), {"exact"}},
      {2, with(teaching, [](Tally& t) { t.seedWins = 17; }), {"seeds<18"}},
      {2, with(teaching, [](Tally& t) { t.shakyWins = 17; }), {"0.3<18"}},
      {2, with(teaching, [](Tally& t) { t.randomWins = 13; }), {"random>12"}},
      {2, with(teaching, [](Tally& t) { t.firstAimLosses = 3; }), {"first-aim>2"}},
      {100, Tally{}, {"exact", "seeds<18", "0.15<21", "0.3<18"}},
  };
  for (const Case& test : cases) {
    EXPECT_THAT(failedBars(test.level, test.tally), ElementsAreArray(test.failed)) << "level " << test.level;
  }
}

// A trailing number is a size and is dropped, while another last word, as in p_Rotating_Wheel,
// belongs to the kind. Parts that are not counted as playing pieces give no kind at all.
TEST(KindOf, CountsPlayingPiecesOnceForAllTheirSizes) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"p_Saw", "p_Saw"},
      {"p_Plank_3", "p_Plank"},
      {"p_Seesaw_6", "p_Seesaw"},
      {"p_Chain_3", "p_Chain"},
      {"p_Rotating_Wheel", "p_Rotating_Wheel"},
      {"p_BlackHole", "p_BlackHole"},
      {"p_Cannon", std::nullopt},
      {"p_Cannon3Root", std::nullopt},
      {"p_Platform_3", std::nullopt},
      {"p_Block_2x4", std::nullopt},
      {"p_Strut_8", std::nullopt},
      {"p_Floor", std::nullopt},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(kindOf(name), kind) << name;
}

TEST(FirstAim, CoversTheReachableViewEvenly) {
  const engine::Rect view{{-8, -5}, {8, 5}};
  const engine::Rect area = reachable(view);
  EXPECT_EQ(area.min.y, -4);  // the marker over a finger at the screen's foot
  EXPECT_EQ(area.max.y, 4);
  std::set<std::pair<float, float>> aims;
  // Each cell must give a different point inside the area, or the set comes out smaller than the
  // number of aims.
  for (int cell = 0; cell < kFirstAims; ++cell) {
    const engine::Vec2 aim = firstAim(area, cell);
    EXPECT_TRUE(area.contains(aim)) << cell;
    aims.insert({aim.x, aim.y});
  }
  EXPECT_EQ(std::ssize(aims), kFirstAims);
  const auto near = [](engine::Vec2 point, engine::Vec2 wanted) {
    return glm::length(point - wanted) < 1e-5f;
  };
  // The first and last aims mirror each other, 0.8 in from the foot and the head of the area, so
  // none sits on its edge.
  EXPECT_TRUE(near(firstAim(area, 0), {-7, -3.2f}));
  EXPECT_TRUE(near(firstAim(area, kFirstAims - 1), {7, 3.2f}));
}

}  // namespace
}  // namespace levelcheck
