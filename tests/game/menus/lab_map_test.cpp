#include "engine/resources/resources.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_pages.h"
#include "game/menus/screens.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

class LabMap : public GameTest {
 protected:
  // The boost screen that a level tap opens, as a bare stand-in when the real one is not there. Returns
  // whether it stands in; a bare one does not answer the screen's first message.
  bool standInForPowerScreen() {
    if (templateExists(kPowerScreenName)) return false;
    engine::resources::substitute("templates/power_screen", files_.write("power_screen.xml", "<Object/>"));
    return true;
  }

  TemporaryFolder files_;
};

TEST_F(LabMap, ALevelTapOnTheGridHandsThatLevelToThePowerScreen) {
  const bool bare = standInForPowerScreen();
  progress(6);
  launchToMap();
  run("tap episod_1 \n wait for level_1 \n wait 0.5 \n tap level_4 \n wait 1");
  EXPECT_EQ(currentLevel(), 4);
  EXPECT_TRUE(find(kPowerScreenName));
  EXPECT_FALSE(levelGridScreen()->child("level_select")->get<s_level>()->enabled());
  if (bare) takeProblems();
}

TEST_F(LabMap, WithNoLabLeftToOpenTheUnlockPopupKeepsProgressAsItIs) {
  progress(161);
  launchToMap();
  prefs::episodToUnlock.set(2);
  const int reached = prefs::last_unlocked_level.get();
  run("open prefab/episodUnlocked \n wait 1.5");
  EXPECT_EQ(prefs::episodToUnlock.get(), 0);
  EXPECT_EQ(prefs::last_unlocked_level.get(), reached);
  run("expect no object btn_continue \n wait for map");
}

TEST_F(LabMap, TheBackKeyOnTheGridGoesBackOneScreenOnly) {
  progress(6);
  launchToMap();
  run("tap episod_1 \n wait for level_1 \n wait 0.5 \n back \n wait for map \n wait 1 \n expect running");
  EXPECT_FALSE(levelGridScreen()->active());
  EXPECT_EQ(s_menu_scroll::do_click, 0);
}

}  // namespace
}  // namespace game
