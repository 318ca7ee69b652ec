#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/shell/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

// Level 11 holds no lesson card of its own, which would hold the cannon too.
constexpr const char* kLevel = "enter 11 tests/resources/levels/lesson-8.xml";
constexpr const char* kMiss = "shoot -7 -3.9";  // drops off the left edge

class VideoRewards : public GameTest {
 protected:
  static ObjectRef gift(std::string_view name) {
    return find("NewVideoAnimation(Clone)")->findDescendant(name);
  }
  static bool isActive(std::string_view giftName) { return gift(giftName)->activeSelf(); }
  void takeAwayRescueOffer() {
    ObjectRef offer = find("zombieRescueVideo_0(Clone)");
    if (!offer) offer = find("zombieRescueVideo_1(Clone)");
    ASSERT_TRUE(offer);
    destroy(offer);
    wait(0.1);
  }
};

TEST_F(VideoRewards, TheWonPowerIsShownOnceWhileTheCannonWaits) {
  progress(11);
  prefs::getvideopower.set(2);
  launchToMap();
  run(kLevel);
  ASSERT_TRUE(find("GameplaypowerUnlocked(Clone)"));
  EXPECT_EQ(prefs::getvideopower.get(), 0);
  const double seen = gameTime();

  run("wait 0.5 \n expect text \"Magnet\" \n tap 2 1 \n wait 1.5");
  EXPECT_EQ(scr_CannonMove::TotalZombies, 12);
  ASSERT_TRUE(player().waitUntil([] { return scr_CannonMove::allowTouch == 1; }, 3));
  // Created at most a setting-up second before it was seen, it holds the cannon 3.25 s.
  EXPECT_GT(gameTime() - seen, 2.2);
  EXPECT_LT(gameTime() - seen, 3.3);
  // Fading still, and no shield: the next tap fires.
  EXPECT_TRUE(find("GameplaypowerUnlocked(Clone)"));
  run("shoot 2 1 \n wait 0.5");
  EXPECT_EQ(scr_CannonMove::TotalZombies, 11);
  wait(1);
  EXPECT_FALSE(find("GameplaypowerUnlocked(Clone)"));
}

TEST_F(VideoRewards, ARescueGivesZombiesAndALaterOneAPowerToo) {
  progress(15);
  prefs::ZPReload.set(1);  // the free pack has been given, so running out offers a rescue
  prefs::power_unlocked[2].set(1);
  launchToMap();
  run(kLevel);
  for (int shot = 0; shot < 12; ++shot) run(kMiss);
  wait(6);
  // The reward is what is tested here, and not the offer that grants it.
  takeAwayRescueOffer();

  prefs::RescueVideoZombie.set(3);
  run("send p_Cannon WatchVideoUpdate \n wait 0.6");
  EXPECT_TRUE(isActive("power-2"));
  EXPECT_FALSE(isActive("power-1"));
  EXPECT_FALSE(isActive("power-3"));
  run("wait 0.3");
  EXPECT_EQ(levelHud()->findDescendant("zombieCount")->text()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(scr_CannonMove::allowTouch, 0);
  run("wait 4.7");
  EXPECT_EQ(scr_CannonMove::TotalZombies, 3);
  EXPECT_EQ(scr_MC_Play::ALLOWED_ZOMBIE, 15);
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kForSale);
  EXPECT_FALSE(find("NewVideoAnimation(Clone)"));
  EXPECT_TRUE(levelHud()->findDescendant("power-highlight(Clone)"));
  run("wait 1");
  EXPECT_FALSE(levelHud()->findDescendant("power-highlight(Clone)"));
  EXPECT_EQ(scr_CannonMove::allowTouch, 1);

  for (int shot = 0; shot < 3; ++shot) run(kMiss);
  wait(6);
  takeAwayRescueOffer();
  prefs::RescueVideoZombie.set(2);
  prefs::isOtherPowerCalled.set(1);
  run("send p_Cannon WatchVideoUpdate \n wait 0.6");
  EXPECT_TRUE(isActive("power-1"));
  EXPECT_TRUE(isActive("power-3"));
  EXPECT_EQ(gift("power-3")->sprite()->imageName(), "magnet-emblem");
  run("wait 5.2");
  EXPECT_EQ(scr_CannonMove::TotalZombies, 2);
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kUsed);
  EXPECT_EQ(prefs::isOtherPowerCalled.get(), 0);
}

}  // namespace
}  // namespace game
