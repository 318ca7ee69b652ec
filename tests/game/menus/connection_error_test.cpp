#include "game/menus/connection_error.h"

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/zombie.h"
#include "game/shops/coin_shop.h"
#include "game/ui/alert.h"
#include "support/level_test.h"

using namespace game;

namespace {

using ConnectionError = LevelTest;

// Opened over a level, as a shop that finds no network does, OK gives the level back with its flight.
TEST_F(ConnectionError, OkDuringALevelThawsItAndTheZombieFliesOn) {
  buildWithSpareTarget();
  shoot({6, 2});
  wait(0.3);
  const auto zombie = findFirst<scr_Zombi>();
  ASSERT_TRUE(zombie);
  freezeLevel();
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  openAlert<s_connectionError>();
  run("wait 1 \n expect text \"Connection Error!\" \n tap btn_ok \n wait 2");
  EXPECT_FALSE(findFirst<s_connectionError>());
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
  EXPECT_FALSE(zombie->owner().body()->frozen());
  EXPECT_EQ(scr_CannonMove::allowCannonMove, 1);
}

TEST_F(ConnectionError, ASecondNoteWhileOneIsUpIsNotStacked) {
  buildWithSpareTarget();
  freezeLevel();
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  openAlert<s_connectionError>();
  wait(0.2);
  openAlert<s_connectionError>();
  run("wait 1 \n tap btn_ok \n wait 2");
  EXPECT_FALSE(findFirst<s_connectionError>());
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
}

}  // namespace
