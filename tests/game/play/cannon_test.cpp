/*
 * Plays short levels through a simulated player and checks how the cannon aims, spends its
 * zombies, reloads and picks a popup when they run out. The helpers look the cannon and its
 * counter up afresh, so they stay valid after a rebuild. Much of the state lies in statics of
 * scr_CannonMove and scr_MC_Play and in prefs; tests write these directly after the build to reach
 * a late situation without playing up to it. Waits matter, because shots, reloads and popups take
 * game time.
 */
#include <set>

#include "game/contraptions/armed_marker.h"
#include "game/play/level_freeze.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/ui/presenter.h"
#include "support/level_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Cannon : public LevelTest {
 protected:
  static Ref<scr_CannonMove> cannon() { return findFirst<scr_CannonMove>(); }
  static Vec2 marker() { return cannon()->goAim->position(); }
  static Ref<Text> counter() { return find("zombieCount")->text(); }

  // The one wait comes after the last shot, so that its effect on the count and on the popups'
  // timing has begun when the caller looks.
  void miss(int times = 1) {
    for (int i = 0; i < times; ++i) shoot({0, -2});
    wait(1);
  }

  // The cannon's choice of popup is what is tested here, and not the popups.
  void buildWithBarePopups() {
    buildWithSpareTarget();
    for (const char* name : {"zombieReloaded", "zombieRescueVideo_0", "zombieRescueVideo_1"}) {
      replaceResource(fmt::format("templates/prefab/{}", name), "<Object><AudioSource/></Object>");
    }
  }

  // Leaves a single zombie and fires it. Six seconds pass in all, one of them in miss(), which is
  // enough for a popup to appear.
  void runOutAgain() {
    scr_CannonMove::TotalZombies = 1;
    freeCannon();
    miss();
    wait(5);
  }
};

TEST_F(Cannon, FollowsTheFingerAndFiresOncePerReload) {
  buildWithSpareTarget();
  // The marker stands one unit above the finger: a press at y -2 puts it at -1. Near the top this
  // offset is not the whole rule, for 3.6 gives 4.7 and not 4.6.
  player().press({-2, -2});
  EXPECT_LT(glm::distance(marker(), Vec2(-2, -1)), 1e-3);
  EXPECT_NEAR(cannon()->owner().rotation().z, 45, 0.01);
  EXPECT_EQ(cannon()->goAim->sprite()->imageName(), "target-press");
  player().moveTo({1, 3.6});
  EXPECT_FLOAT_EQ(marker().y, 4.7);

  player().release({1, 3.6});
  // This tap follows the release at once, before the cannon has reloaded, so only one zombie
  // leaves the twelve.
  player().tap(Vec2(2, 0));
  wait(1);
  EXPECT_EQ(counter()->value(), "11");
  EXPECT_EQ(cannon()->position(), kCannonPlace);
  EXPECT_EQ(cannon()->goAim->sprite()->imageName(), "target");
}

TEST_F(Cannon, HoldsFireOnAButtonInADecidedLevelAndUnderAPopup) {
  buildWithSpareTarget();
  // The second of waiting gives a wrongly fired shot time to be counted before the check.
  const auto expectNoShot = [&](const char* when) {
    wait(1);
    EXPECT_EQ(scr_CannonMove::TotalZombies, 12) << when;
  };
  player().drag({0, 0}, find("btnPowMgt")->position(), 0.2);
  expectNoShot("released on a button");

  scr_MC_Play::markLost();
  player().tap(Vec2(0, 0));
  expectNoShot("lost");

  // The loss is cleared first, so that nothing but the pause menu can hold back the next tap.
  scr_MC_Play::clearOutcome();
  scr_MC_Play::countTarget();
  createObject("pause(Clone)");
  player().tap(Vec2(0, 0));
  expectNoShot("armed under the pause menu");
}

TEST_F(Cannon, AShotUnderWayWaitsInAFrozenLevel) {
  buildWithSpareTarget();
  const ObjectRef zombie = cannon()->goZombi;
  player().tap(Vec2(0, 0));
  // Frozen straight after the tap, before the zombie has left the cannon. The count of 11 shows
  // that the second tap, made while frozen, cost nothing.
  freezeLevel();
  wait(1);
  player().tap(Vec2(0, 0));
  wait(1);
  EXPECT_EQ(scr_CannonMove::TotalZombies, 11);
  EXPECT_LT(zombie->position().x, -5);
  resumeLevel();
  wait(0.5);
  EXPECT_GT(zombie->position().x, -3);
}

TEST_F(Cannon, TheWheeledOneDrivesAndRefusesAimsOutsideItsWindow) {
  buildWithSpareTarget({{"p_Cannon3Root", {-4, -3, -2}, {4, 2, 0}}});
  float least = 100;
  float most = -100;
  // Samples the place in every tick for four seconds, so that both ends of the drive are met.
  for (int i = 0; i < 4 * kTicksPerSecond; ++i, player().tick()) {
    least = std::min(least, cannon()->position().x);
    most = std::max(most, cannon()->position().x);
  }
  EXPECT_NEAR(least, -4, 0.05);
  EXPECT_NEAR(most, 0, 0.05);

  const Vec2 before = marker();
  player().tap(Vec2(6, -2.9));
  wait(1);
  EXPECT_EQ(marker(), before);
  EXPECT_EQ(scr_CannonMove::TotalZombies, 12);

  // It fires at the last aim that it accepted, and then wants a new one.
  player().press({2, 1});
  // The release lies outside the window, so the shot goes to (2, 2), one above the accepted press
  // at (2, 1). The tap after it brings no valid aim, and the count stays at 11.
  player().release({6, -4});
  wait(1);
  player().tap(Vec2(6, -4));
  wait(1);
  EXPECT_LT(glm::distance(marker(), Vec2(2, 2)), 1e-3);
  EXPECT_EQ(scr_CannonMove::TotalZombies, 11);
}

TEST_F(Cannon, DrawsMoreTypesAsTheLevelsGoOn) {
  buildWithSpareTarget();
  // The pairs stand on both sides of each step, such as level 9 with one type and level 10 with
  // two, so a threshold moved by one level fails.
  const std::pair<int, int> typesByLevel[] = {{9, 1},  {10, 2}, {21, 2}, {22, 3}, {35, 3}, {36, 4}, {48, 4},
                                              {49, 5}, {61, 5}, {62, 6}, {74, 6}, {75, 7}, {241, 7}};
  for (const auto& [level, types] : typesByLevel) {
    cannon()->levelNo = level;
    std::set<int> drawn;
    // Enough draws that a missing type is no accident: with seven equally likely types, one stays
    // out with a chance of about 4 in 10^14.
    for (int i = 0; i < 200; ++i) {
      cannon()->nextZombieType();
      drawn.insert(cannon()->zombieType);
    }
    EXPECT_EQ(std::ssize(drawn), types) << level;
    // With types counted from 1, a set of n different ones whose greatest is n has no gap.
    EXPECT_EQ(*drawn.rbegin(), types) << level;
  }
}

TEST_F(Cannon, TwelveMissesBringTheFreeRefillOnce) {
  buildWithBarePopups();
  // Six misses leave six zombies and a white counter; the seventh leaves five and turns it red.
  miss(6);
  EXPECT_EQ(counter()->color, kWhite);
  miss();
  EXPECT_EQ(counter()->color, Color(1, 0, 0, 1));
  miss(5);
  EXPECT_EQ(counter()->color, kWhite);
  EXPECT_EQ(scr_CannonMove::allowTouch + scr_CannonMove::allowCannonMove, 0);

  run("wait 4.5 \n expect no object zombieReloaded(Clone) \n wait 1.5 \n expect pref ZombiePack 5");
  EXPECT_EQ(find("zombieReloaded(Clone)")->position().x, 0);
  // The bare popup has no button to close it, so the backdrop is put away by hand before the
  // cannon is used again.
  backdrop()->setActive(false);
  runOutAgain();
  EXPECT_TRUE(find("zombieRescueVideo_0(Clone)"));
}

TEST_F(Cannon, LaterRescueOffersAreOfTheSecondKindAndNeverStack) {
  buildWithBarePopups();
  // Marks the free refill as already given, so that running out leads to the rescue offers.
  prefs::ZPReload.set(1);
  prefs::power_unlocked[1].set(1);
  runOutAgain();
  runOutAgain();
  EXPECT_FALSE(find("zombieRescueVideo_1(Clone)"));
  destroy(find("zombieRescueVideo_0(Clone)"));
  runOutAgain();
  EXPECT_TRUE(find("zombieRescueVideo_1(Clone)"));
  EXPECT_FALSE(find("zombieRescueVideo_0(Clone)"));
}

TEST_F(Cannon, ALastShotThatWinsLateBringsNoPopup) {
  buildWithBarePopups();
  scr_CannonMove::TotalZombies = 1;
  miss();
  // The win falls between the last shot and the popup's time. ZPReload must stay 0, or the player
  // would lose a refill that was never shown.
  wait(3.5);
  scr_MC_Play::markWon();
  wait(3);
  EXPECT_FALSE(find("zombieReloaded(Clone)"));
  EXPECT_EQ(prefs::ZPReload.get(), 0);
}

TEST_F(Cannon, PackShotsAreStoredAndCountForTheEarlierPackGoalOnly) {
  buildWithBarePopups();
  auto& active = s_mainCamera::mlist_notCompletedGoals;
  active = {{.shortName = "GP_ZP_20", .limit = 20},
            {.shortName = "GP_ZP_USE", .limit = 1},
            {.shortName = "GP_SootZ_500", .limit = 500}};
  // The first shot spends the level's own last zombie and the second one of the two from the pack.
  // So one is left to store, the pack goal stands at 1, and the shooting goal at 2.
  scr_CannonMove::TotalZombies = 1;
  scr_CannonMove::ZPUSED = 2;
  miss(2);
  EXPECT_EQ(prefs::ZombiePack.get(), 1);
  EXPECT_EQ(find("txtZPZombies")->text()->value(), "1");
  EXPECT_EQ(active[0].currentValue, 1);
  EXPECT_EQ(active[2].currentValue, 2);
  EXPECT_FALSE(menuHub()->isShowingGoals());

  miss();
  wait(5);
  EXPECT_TRUE(find("zombieRescueVideo_0(Clone)"));
}

TEST_F(Cannon, TargetsBlinkWhenThePlayerWaits) {
  for (const auto& [level, patience] : {std::pair(15, 4), std::pair(16, 8)}) {
    buildWithSpareTarget({}, level);
    const ObjectRef weapon = createObject("weapon");
    const Ref<Sprite> sprite = weapon->add<Sprite>();
    createObject("ttrGO", weapon)->add<scr_KillingWeapons>();
    miss();
    wait(2);
    miss();
    // miss() ends a second after its shot, and the reload is taken to lie 0.25 s before that end.
    // The earlier miss shows that a new shot starts the waiting again.
    const double reloaded = gameTime() - 0.25;
    player().waitUntil([&] { return sprite->color != kWhite; });
    EXPECT_NEAR(gameTime() - reloaded, patience, 0.5);
    destroy(weapon);
  }
}

TEST_F(Cannon, ItsRemovalStoresAndResetsButLeavesAWinsCountsToTheResults) {
  buildWithSpareTarget();
  // Seven misses turn the counter red, so that the white expected after the removal proves a
  // reset.
  miss(7);
  const ObjectRef waiting = cannon()->goZombi;
  const Ref<Text> shown = counter();
  scr_CannonMove::ZPUSED = 3;
  scr_CannonMove::TOTALKILLEDZOMBIE = 41;
  scr_MC_Play::zombieTypes = {1};
  // Marks the level as won with its results still to come, which is why the five zombies and the
  // types must survive the cannon. The next build clears them.
  scr_MC_Play::level_complete_called = scr_MC_Play::kPanelRequested;
  destroy(cannon()->object());
  player().tick();
  EXPECT_FALSE(waiting);
  EXPECT_EQ(shown->color, kWhite);
  EXPECT_EQ(prefs::ZombiePack.get(), 3);
  EXPECT_EQ(prefs::TotalKilledZombie.get(), 41);
  EXPECT_EQ(scr_CannonMove::ZPUSED, scr_CannonMove::kPackNotInUse);
  EXPECT_EQ(scr_CannonMove::TotalZombies, 5);
  EXPECT_THAT(scr_MC_Play::zombieTypes, ElementsAre(1));

  buildWithSpareTarget();
  EXPECT_EQ(scr_CannonMove::TotalZombies, 12);
  EXPECT_THAT(scr_MC_Play::zombieTypes, ElementsAre());
}

}  // namespace
}  // namespace game
