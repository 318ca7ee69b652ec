#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/zombie.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "support/level_test.h"

namespace game {
namespace {

class ShopInLevel : public LevelTest {
 protected:
  void buildWithEmptyPack() {
    buildWithSpareTarget();  // the first launch restores the pack's keys, so they are set after it
    prefs::ZPReload.set(1);
    prefs::ZombiePack.set(0);
    buildWithSpareTarget();
  }
  static Ref<Body> flyingZombie() {
    const auto zombie = findFirst<scr_Zombi>();
    return zombie ? zombie->owner().body() : Ref<Body>();
  }
};

TEST_F(ShopInLevel, AZombieInFlightFliesOnAfterTheShop) {
  buildWithEmptyPack();
  shoot({6, 4});
  wait(0.7);  // the cannon has reloaded, and the shot is still on its way
  const Ref<Body> body = flyingZombie();
  ASSERT_TRUE(body);
  player().tap(Vec2(find("btnzombiePack")->position()));
  wait(1.5);
  ASSERT_TRUE(find("zombie_shop(Clone)"));
  const Vec2 heldAt = body->owner().position();
  const Vec2 heldVelocity = findFirst<scr_Zombi>()->SleepVelocity;
  EXPECT_GT(glm::length(heldVelocity), 1);
  wait(1);
  EXPECT_EQ(Vec2(body->owner().position()), heldAt);  // held still under the shop

  run("tap zombie_shop/btn_close");
  wait(1.2);
  EXPECT_GT(glm::distance(Vec2(body->owner().position()), heldAt), 0.3f);
  EXPECT_EQ(scr_CannonMove::allowTouch, 1);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
}

// A shop that opened over the power screen as Play was tapped closes over the level's first lesson.
TEST_F(ShopInLevel, ALessonKeepsTheLevelThatAShopGivesBack) {
  buildWithSpareTarget();
  scr_MC_Play::Pause_active = scr_MC_Play::kUnderLesson;
  lockCannon();
  resumeLevel();
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kUnderLesson);
  EXPECT_EQ(scr_CannonMove::allowTouch, 0);
}

}  // namespace
}  // namespace game
