// The first time the cannon runs dry with targets standing, the zombie pack is filled for free and taught;
// neither comes again.

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/shell/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

class FreePackRefill : public GameTest {
 protected:
  void miss(int shots) {
    for (int i = 0; i < shots; ++i) run("shoot -7 4.5");
  }
  void runDry() {
    progress(12);
    run("pref ZPReload int 0");
    launchToMap();
    run("enter 12 resources/Levels/Level-3.xml");
    miss(12);
    run("wait for zombieReloaded/btn_reload \n wait 1");
  }
};

TEST_F(FreePackRefill, FillsThePackAndTeachesItOnce) {
  progress(12);
  run("pref ZPReload int 0");
  launchToMap();
  run("enter 12 resources/Levels/Level-3.xml");
  miss(12);
  run("wait for zombieReloaded/btn_reload \n wait 1 \n tap btn_reload \n wait for zombieFilled/btn_ok \n "
      "wait 1 "
      "\n tap btn_ok \n wait 2");
  EXPECT_EQ(prefs::ZombiePack.get(), 5);
  EXPECT_EQ(prefs::ZPReload.get(), 1);
  run("expect text containing \"Tap To Activate Zombie Pack\" \n expect no object zombieFilled");

  // The lesson's tap switches the pack on, and its zombies are fired.
  run("tap btnzombiePack \n wait 1 \n expect no text containing \"Tap To Activate\" \n wait for cannon");
  miss(5);
  wait(2);
  EXPECT_EQ(prefs::ZombiePack.get(), 0);

  // Dry again: the rescue offer, and neither the free refill nor its lesson.
  run("wait for zombieRescueVideo_0/btn_no \n expect no object zombieReloaded \n expect no text containing "
      "\"Tap "
      "To Activate\"");
  EXPECT_EQ(prefs::ZombiePack.get(), 0);
}

// Unanswered, either popup goes with the level that ran dry, and the packs stay for later levels.
struct LevelGoes {
  const char* name;
  const char* before;  // how far the player has come in the refill
  const char* leave;   // a script, or none when the level is won
};

class FreeRefillOutlived : public FreePackRefill, public testing::WithParamInterface<LevelGoes> {};

TEST_P(FreeRefillOutlived, GoesWithItsLevel) {
  runDry();
  run(GetParam().before);
  if (GetParam().leave) {
    run(GetParam().leave);
  } else {
    scr_MC_Play::level_complete_called = scr_MC_Play::kPanelRequested;
  }
  run("wait 1 \n expect no object zombieReloaded \n expect no object zombieFilled");
  EXPECT_EQ(prefs::ZombiePack.get(), 5);
  EXPECT_EQ(prefs::ZPReload.get(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, FreeRefillOutlived,
                         testing::Values(LevelGoes{"WonUnderTheReload", "wait 0", nullptr},
                                         LevelGoes{"ReplacedUnderTheFilling",
                                                   "tap btn_reload \n wait for zombieFilled/btn_ok \n wait 1",
                                                   "enter 12 resources/Levels/Level-3.xml"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
