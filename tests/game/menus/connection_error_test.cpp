#include "game/menus/connection_error.h"

#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/zombie.h"
#include "game/results/pause_menu.h"
#include "game/shops/coin_shop.h"
#include "game/ui/alert.h"
#include "support/level_test.h"

using namespace game;

namespace {

class ConnectionError : public LevelTest {
 protected:
  // The note is gone, and has left the level running or paused as `state` says.
  void expectNoteClosed(decltype(scr_MC_Play::Pause_active) state) {
    EXPECT_FALSE(findFirst<s_connectionError>());
    EXPECT_EQ(scr_MC_Play::Pause_active, state);
  }
};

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
  expectNoteClosed(scr_MC_Play::kRunning);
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
  expectNoteClosed(scr_MC_Play::kRunning);
}

// A level's gems shop opened over a note, and left by the back key just before the note's OK: both ways back
// run at once, and the shop's closing must not cut off the note's.
TEST_F(ConnectionError, OkAsAShopOverItGoesBackStillClosesIt) {
  buildWithSpareTarget();
  openAlert<s_connectionError>(kStacked);
  wait(1);
  freezeLevel();
  shopContainer()->setActive(true);
  send(shopContainer(), "LoadCoinData", ShopOpening{kGemsPage});
  run("wait for gems_inApp/btn_back \n wait 0.4 \n back \n wait 0.35 \n tap btn_ok \n wait 2");
  expectNoteClosed(scr_MC_Play::kRunning);
}

// A note over a level under way, as a shop leaves it when a pause menu under the shop was resumed meanwhile.
// A pause menu opened over the note keeps the level when the note's OK goes back, so no second one opens.
TEST_F(ConnectionError, OkUnderAPauseMenuLeavesTheLevelToIt) {
  buildWithSpareTarget();
  openAlert<s_connectionError>(kStacked);
  run("wait 1 \n pause \n resume \n wait 1.5 \n tap btn_ok \n wait 2");
  expectNoteClosed(scr_MC_Play::kPaused);
  run("pause \n resume \n wait 1.5");
  EXPECT_EQ(findAll<s_pause>().size(), 1u);
  run("tap btn_resume \n wait 1");
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
}

}  // namespace
