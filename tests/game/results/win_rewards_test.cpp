#include "game/results/level_completed.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "support/level_test.h"

namespace game {
namespace {

class WinRewards : public LevelTest {
 protected:
  // Wins `level` by one saw, after `before` has seeded what the first build's launch would overwrite.
  Ref<s_level_completed> win(int level, const std::function<void()>& before) {
    build({{"p_Saw", {2, 0, -2}}}, level);
    before();
    shoot({2, 0});
    run("wait for won \n wait for level_completed/btn_next \n wait 1");
    return sceneObject("menu")->findChild("level_completed")->get<s_level_completed>();
  }
  void leave() { run("tap level_completed/btn_home \n wait for map"); }
};

// A first clear pays coins by its stars and offers a video for more; a replay pays nothing. Above the free
// levels a win gives an energy point back.
TEST_F(WinRewards, AFirstClearPaysByItsStarsAndAWinAboveTheFreeLevelsGivesEnergy) {
  struct Case {
    int level;
    int storedStars;
    int energyAfter;  // from 9
  };
  for (const Case& each : {Case{12, 0, 10}, Case{8, 0, 9}, Case{13, 1, 10}}) {
    SCOPED_TRACE(each.level);
    int coinsBefore = 0;
    int earnedBefore = 0;
    const auto panel = win(each.level, [&] {
      sql(fmt::format("UPDATE levelInfo SET totalStar = {} WHERE id = {}", each.storedStars, each.level));
      s_mainCamera::energy = 9;
      coinsBefore = static_cast<int>(s_mainCamera::Coins);
      earnedBefore = prefs::coinsEarned.get();
    });
    constexpr std::pair<int, int> kCoinsByStars[] = {{5, 7}, {8, 13}, {20, 25}};
    const auto [lowest, highest] = kCoinsByStars[panel->star_val - 1];
    if (each.storedStars == 0) {
      EXPECT_GE(panel->coins, lowest);
      EXPECT_LE(panel->coins, highest);
    } else {
      EXPECT_EQ(panel->coins, 0);
    }
    EXPECT_EQ(static_cast<int>(s_mainCamera::Coins), coinsBefore + panel->coins);
    EXPECT_EQ(prefs::coinsEarned.get(), earnedBefore + panel->coins);
    EXPECT_EQ(panel->child("btn_watchVideo")->active(), panel->coins > 0);
    EXPECT_EQ(s_mainCamera::energy, each.energyAfter);
    EXPECT_EQ(prefs::TotalEnergy.get(), each.energyAfter);
    leave();
  }
}

}  // namespace
}  // namespace game
