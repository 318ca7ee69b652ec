// The trajectory power must show the player where the shot will really go.

#include "game/play/cannon_powers.h"
#include "game/play/trajectory_line.h"
#include "support/level_test.h"

namespace game {
namespace {

// Projects the point onto each segment and keeps the smallest distance. The clamp makes a point
// beyond an end measure to that end: for a segment from (0,0) to (4,0) and the point (6,0), the
// share is 24/16 = 1.5, cut to 1, and the distance is 2. A path of fewer than two points gives
// 1e9.
float distanceToPath(Vec2 point, const std::vector<Vec2>& path) {
  float nearest = 1e9f;
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec2 along = path[i] - path[i - 1];
    const float share = std::clamp(glm::dot(point - path[i - 1], along) / glm::dot(along, along), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(point, path[i - 1] + along * share));
  }
  return nearest;
}

class Trajectory : public LevelTest {
 protected:
  void SetUp() override { scr_CannonMove::trj_power = power_state::kUsed; }

  static ObjectRef line() { return find("p_Cannon(Clone)")->findChild("p_trjLine"); }

  // How far the body strays from the drawn path on its way to the marker.
  float worstStray(Vec2 marker) {
    player().waitUntil([] { return scr_CannonMove::allowTouch == 1; });
    // Refilled before each shot, as one level serves dozens of aims and would otherwise run out of
    // zombies.
    scr_CannonMove::TotalZombies = scr_MC_Play::kZombiesPerLevel;
    // The marker is taken to sit one unit above the finger, so a marker at (3, 0.5) needs a press
    // at (3, -0.5).
    const Vec2 finger = marker - Vec2(0, 1);
    player().press(finger);
    player().tick();
    // Copied while the finger is still down, so the flight is compared with the line as it stood
    // at release.
    const std::vector<Vec2> path = line()->get<Line>()->points;
    const ObjectRef zombie = findFirst<scr_CannonMove>()->goZombi;
    player().release(finger);
    player().waitUntil([&] { return zombie->active(); });

    std::vector<std::pair<float, float>> toMarkerAndStray;
    // Samples once a tick for two seconds at most, and stops early if the zombie is gone.
    for (int i = 0; i < 2 * kTicksPerSecond && zombie; ++i, player().tick()) {
      const Vec2 centre = massCentre(zombie);
      toMarkerAndStray.emplace_back(glm::distance(centre, marker), distanceToPath(centre, path));
    }
    destroy(zombie);
    const auto nearest = std::ranges::min_element(toMarkerAndStray, {}, &std::pair<float, float>::first);
    float worst = 0;
    // Counts strays up to and including the sample nearest the marker. With distances 3, 1, 0.2
    // and 0.9, the first three count, and whatever the zombie does after passing the marker is
    // ignored.
    for (auto it = toMarkerAndStray.begin(); it <= nearest; ++it) worst = std::max(worst, it->second);
    return worst;
  }
};

TEST_F(Trajectory, TheLineLiesOnTheFlightUpToTheMarkerInEveryDirection) {
  std::vector<float> strays;
  for (const Vec2 cannon : {Vec2(-6, -3), Vec2(0, -3.5), Vec2(6, 2), Vec2(6, -3), Vec2(-6, 2)}) {
    buildWithSpareTarget({{"p_Cannon", {cannon, -3}}});
    ASSERT_TRUE(line());
    for (const float x : {-7, -5, -3, -1, 1, 3, 5, 7}) {
      for (const float y : {-3.5f, -1.5f, 0.5f, 2.5f, 4.4f}) {
        if (glm::distance(Vec2(x, y), cannon) < 1.5f) continue;
        strays.push_back(worstStray({x, y}));
      }
    }
  }
  std::ranges::sort(strays);
  const float median = strays[strays.size() / 2];
  const float ninetieth = strays[strays.size() * 9 / 10];
  RecordProperty("median", std::to_string(median));
  RecordProperty("ninetieth", std::to_string(ninetieth));
  std::printf("strays over %zu aims: median %.3f, 90th %.3f, worst %.3f\n", strays.size(), median, ninetieth,
              strays.back());
  // Only the 90th percentile is held to a limit: with 180 aims it is the sorted stray at index
  // 162, so the few above it may be larger. The median and the worst are just reported.
  EXPECT_LT(ninetieth, 0.4);
}

// The cannon's side turns the line, and nothing may change its strength meanwhile.
TEST_F(Trajectory, TurningTheCannonKeepsTheStrength) {
  buildWithSpareTarget({{"p_Cannon", {-6, 2, -3}}});
  const auto simulation = line()->get<TrajectorySimulation>();
  const float strength = simulation->fireStrength;
  for (const Vec2 finger : {Vec2(0, -2.5), Vec2(-7, 4), Vec2(3, -4.5), Vec2(7, 1)}) {
    player().press(finger);
    player().tick();
    player().tick();
    // Compared exactly, while the finger is still held, with the value read before the first
    // press.
    EXPECT_EQ(simulation->fireStrength, strength);
    player().release(finger);
    wait(1);
  }
}

}  // namespace
}  // namespace game
