/*
 * Plays the zombie pack button through its states: locked, in stock, switched on and empty. Two
 * saved keys decide the state, ZPReload for the lock and ZombiePack for the stock, and they must
 * be set before the level under test is built. ZPUSED tells whether the pack is in use in the
 * current level.
 */
#include "game/play/cannon.h"
#include "game/play/level_freeze.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/not_enough_note.h"
#include "support/level_test.h"

namespace game {
namespace {

class ZombiePack : public LevelTest {
 protected:
  static ObjectRef button() { return find("btnzombiePack"); }
  static std::string look() { return button()->sprite()->imageName(); }
  static std::string stockShown() { return find("txtZPZombies")->text()->value(); }

  // The first launch restores the pack's keys from the backup, so they are set after it.
  void buildWithPack(int reloaded, int stock) {
    // The exchange returns the old flag, so only the first call in a test builds this extra level.
    if (!std::exchange(launched_, true)) buildWithSpareTarget();
    prefs::ZPReload.set(reloaded);
    prefs::ZombiePack.set(stock);
    buildWithSpareTarget();
  }
  void tapPack() {
    player().tap(Vec2(button()->position()));
    wait(0.6);
  }

 private:
  bool launched_ = false;
};

TEST_F(ZombiePack, ShowsWhetherItIsLockedAndWhatItHolds) {
  struct Case {
    int reloaded, stock;
    const char* look;
    const char* shown;
  };
  // A locked pack hides its stock, even with 5 in it. Unlocked, 7 and 0 share one image, so only
  // the number tells an empty pack.
  for (const Case& each :
       {Case{0, 5, "zombie-pack-locked", ""}, Case{1, 7, "zombie-pack-button-disable", "7"},
        Case{1, 0, "zombie-pack-button-disable", "0"}}) {
    buildWithPack(each.reloaded, each.stock);
    EXPECT_EQ(look(), each.look) << each.reloaded << " " << each.stock;
    EXPECT_EQ(stockShown(), each.shown);
  }
}

TEST_F(ZombiePack, SwitchedOnOnceItsZombiesFollowTheLevelsOwnAndAreChargedOnce) {
  buildWithPack(1, 3);
  tapPack();
  EXPECT_EQ(look(), "zombie-pack-button-active");
  EXPECT_EQ(scr_CannonMove::ZPUSED, 3);
  tapPack();  // already on: nothing
  EXPECT_EQ(scr_CannonMove::ZPUSED, 3);

  // With one zombie of the level's own left, the first shot uses that one and the stock stays at
  // 3. The next two shots come from the pack and take it to 1.
  scr_CannonMove::TotalZombies = 1;
  shoot({0, -2});
  wait(1);
  EXPECT_EQ(prefs::ZombiePack.get(), 3);
  shoot({0, -2});
  wait(1);
  shoot({0, -2});
  wait(1);
  EXPECT_EQ(prefs::ZombiePack.get(), 1);
  EXPECT_EQ(stockShown(), "1");
  clearLevel();
  player().tick();
  // Winning must not charge the pack again for zombies already paid for shot by shot.
  EXPECT_EQ(prefs::ZombiePack.get(), 1);
  EXPECT_EQ(scr_CannonMove::ZPUSED, scr_CannonMove::kPackNotInUse);
}

TEST_F(ZombiePack, LockedItShowsItsNoteWithAnEmptyReturn) {
  buildWithPack(0, 5);
  ShopDetails_Weapon::last_Screen = ShopRoute::ActiveGameplay;  // left by an earlier trip to the shop
  tapPack();
  const auto note = findFirst<s_notEnoughNote>();
  ASSERT_TRUE(note);
  EXPECT_EQ(note->unit, "zombiePack");
  EXPECT_EQ(note->location, "lockedPower");
  // The route was set to another value above, so None shows that the tap itself cleared it.
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  EXPECT_EQ(scr_CannonMove::allowTouch, 0);
  EXPECT_EQ(scr_CannonMove::ZPUSED, scr_CannonMove::kPackNotInUse);
}

TEST_F(ZombiePack, EmptyItStopsPlayAndOpensTheZombieShop) {
  // A bare object stands in for the shop, enough to show that the tap opens it; the one problem it
  // causes is expected below.
  replaceResource("templates/prefab/zombie_shop", "<Object><AudioSource/></Object>");
  buildWithPack(1, 0);
  tapPack();
  EXPECT_TRUE(find("zombie_shop(Clone)"));
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kPaused);
  EXPECT_EQ(scr_CannonMove::allowTouch, 0);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::ActiveGameplay);
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("offerCheck")));  // a stand-in shop
  // This value is static and outlives the level, so it is put back for the tests that follow.
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
}

}  // namespace
}  // namespace game
