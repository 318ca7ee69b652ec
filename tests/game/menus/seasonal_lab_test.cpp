#include "game/menus/lab_map.h"
#include "game/menus/screens.h"
#include "game/menus/seasonal_prompt.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"
#include "support/game_test.h"

namespace game {
namespace {

class SeasonalLab : public GameTest {
 protected:
  static ObjectRef mapPart(std::string_view name) {
    return sceneObject("menu/main_screen/main_design")->findChild(name);
  }
  static bool pipeShown() {
    for (const ObjectRef& segment : mapPart("pipe_0")->children()) {
      if (!segment->activeSelf()) return false;
    }
    return true;
  }
  static std::string gridTitle() { return levelGridScreen()->child("title_image")->sprite()->imageName(); }
};

// The seasonal picture looks the same either way; its pipe says whether it is open.
// The win panel asks this before going on: only the end of a lab not yet passed, whose next lab is locked.
TEST_F(SeasonalLab, TheEndOfALabAsksForTheNextLabOnlyWhileItIsLockedAndNotPassed) {
  launchEmpty();
  struct Case {
    int level, lastUnlocked, nextLabFlag;
    bool asks;
  };
  for (const Case& row :
       {Case{40, 40, 0, true}, {40, 41, 0, false}, {40, 40, 1, false}, {39, 39, 0, false}}) {
    SCOPED_TRACE(row.level);
    setCurrentLevel(row.level);
    prefs::last_unlocked_level.set(row.lastUnlocked);
    prefs::episod_status[3].set(row.nextLabFlag);
    EXPECT_EQ(LabUnlock::doNeedLabConfirmation(), row.asks);
  }
}

TEST_F(SeasonalLab, OnlyItsPipeTellsTheMapThatItIsOpen) {
  progress(245);
  launchToMap();
  EXPECT_TRUE(pipeShown());
  const std::string openPicture = mapPart("episod_0")->sprite()->imageName();

  prefs::episod_status[kSeasonalLab].set(0);
  run("tap episod_1 \n wait for level_1 \n wait 0.5 \n back \n wait for map");
  EXPECT_FALSE(pipeShown());
  EXPECT_EQ(mapPart("episod_0")->sprite()->imageName(), openPicture);
}

// Its grid is read from its own table and numbered from 1; its levels are played as 241 on, and the map
// forgets the seasonal lab once it is back.
TEST_F(SeasonalLab, ItsGridPlaysItsOwnLevelsAndTheMapForgetsItOnTheWayBack) {
  progress(245);
  sql("UPDATE special_edition SET totalStar = 3 WHERE id = 242");
  launchToMap();
  run("tap episod_0 \n wait for level_1 \n wait 0.5");
  EXPECT_EQ(SocialHandler::specialMode, SocialHandler::kSeasonalMode);
  EXPECT_EQ(gridTitle(), "lab-halloween");
  run("expect text \"6/60\" \n expect text \"5\" \n expect no text \"6\" \n tap level_6 \n wait for btn_ok \n"
      "expect text \"This Level is Locked,\\nUntil Previous Levels Are Completed.\" \n tap btn_ok \n wait "
      "1.2");

  run("tap level_3 \n wait 1.5 \n expect text \"Level 3\"");
  EXPECT_EQ(currentLevel(), 243);
  // It has no boosts of its own, and sells those of level 41.
  EXPECT_EQ(static_cast<int>(s_levelPower::mlist_power.size()),
            database().queryValue("SELECT count(*) FROM levelPowers WHERE leveId = 41").asInt());
  EXPECT_FALSE(s_levelPower::mlist_power.empty());
  run("back \n wait 2 \n back \n wait for map \n wait 0.5");
  EXPECT_TRUE(SocialHandler::specialMode.empty());
  EXPECT_NE(prefs::active_episod.get(), kSeasonalLab);
  run("tap episod_1 \n wait for level_1 \n wait 0.5");
  EXPECT_EQ(gridTitle(), "lab-1");
}

TEST_F(SeasonalLab, WithMoreThanTenOpenItsGridOpensOnTheSecondPage) {
  progress(255);
  launchToMap();
  run("tap episod_0 \n wait for level_11 \n wait 1 \n expect text \"15\" \n expect no text \"16\"");
  EXPECT_TRUE(levelGridScreen()->findDescendant("btn_next_bottomLeft")->active());
}

// A player who has won every lab is given the seasonal lab at the tap.
TEST_F(SeasonalLab, OpensOfItselfOnceEveryLabIsWon) {
  progress(161);
  prefs::episod_status[kSeasonalLab].set(0);
  launchToMap();
  for (int page = 0; page < 7; ++page) run("drag -4 0 4 0 0.3 \n wait 1");
  run("tap episod_0 \n wait for level_1 \n wait 0.5");
  EXPECT_EQ(prefs::episod_status[kSeasonalLab].get(), 1);
  EXPECT_EQ(SocialHandler::specialMode, SocialHandler::kSeasonalMode);
}

}  // namespace
}  // namespace game
