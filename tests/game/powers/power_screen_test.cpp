#include "game/powers/power_screen.h"

#include "engine/resources/resources.h"
#include "game/energy_goals/goals_screen.h"
#include "game/menus/lab_map_scroll.h"

#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen_parts.h"
#include "game/powers/video_power_popup.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shops/player_segment.h"
#include "game/ui/presenter.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

class PowerScreen : public GameTest {
 protected:
  // Opens level 15, which sells trajectory for 250 coins and magnet for 5 gems.
  void openLevel15(float coins) {
    progress(15);
    prefs::TotalCoins.set(coins);
    prefs::TotalGems.set(20);
    launchToMap();
    run("choose 15 resources/Levels/Level-3.xml \n wait 1.5");
  }

  static ObjectRef slotButton(int powerId) {
    return powerScreen()->findDescendant(kPowerButtonNames[powerId - 1]);
  }
  static std::string addButtonSprite(int powerId) {
    return slotButton(powerId)->childAt(kAddButtonChild)->sprite()->imageName();
  }
};

TEST_F(PowerScreen, ABalanceThatFellWhileItWasAwayLetsGoOfWhatItNoLongerCovers) {
  openLevel15(300);
  run("tap btn_trejectory/btn_plus \n tap btn_magnet/btn_plus \n expect text \"50\"");
  s_mainCamera::Coins = 100;
  send(powerScreen(), "showData");
  run("expect text \"100\" \n expect text \"15\"");
  EXPECT_EQ(addButtonSprite(power_id::kTrajectory), "green-add-btn");
  EXPECT_EQ(addButtonSprite(power_id::kMagnet), "done-img");
  EXPECT_EQ(s_levelPower::totalCoins, 0);

  run("tap btn_play \n wait for cannon");
  EXPECT_EQ(s_mainCamera::Coins, 100);
  EXPECT_EQ(s_mainCamera::Gems, 15);
  EXPECT_EQ(scr_CannonMove::trj_power, power_state::kForSale);
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kUsed);
}

TEST_F(PowerScreen, AStartedLevelLeavesEverySlotAtRest) {
  openLevel15(1000);
  run("tap btn_trejectory/btn_plus \n tap btn_play \n wait for cannon");
  takeProblems();
  for (const int id : kSoldPowers) {
    const ObjectRef button = slotButton(id);
    EXPECT_EQ(button->parent(), powerScreen()) << id;
    EXPECT_FALSE(button->activeSelf()) << id;
    EXPECT_EQ(addButtonSprite(id), "green-add-btn") << id;
  }
  EXPECT_TRUE(powerScreen()->child("mainContainer/btn_play")->collider()->enabled());
}

// A short balance sends the player to the shop, and marks the player as keen in the segment it keeps.
TEST_F(PowerScreen, AShortBalanceCountsTheShopItSendsToAsWanted) {
  openLevel15(100);
  const int keen = s_userCategory::record().very_interested;
  run("tap btn_trejectory/btn_plus \n wait for coins_inApp/btn_back");
  EXPECT_EQ(s_userCategory::record().very_interested, keen + 1);
  EXPECT_EQ(database().queryValue("SELECT very_Interested FROM user_Category").asInt(), keen + 1);
  EXPECT_EQ(prefs::shopVisit_Type.get(), "defined");
  EXPECT_EQ(addButtonSprite(power_id::kTrajectory), "green-add-btn");
}

TEST_F(PowerScreen, ReturningFromTheHelpShowsTheChosenBoostAsChosen) {
  openLevel15(1000);
  run("tap btn_trejectory/btn_plus \n tap btn_help \n wait 1.5 \n expect text \"Boost Powers\" \n tap "
      "btn_close \n wait 2");
  EXPECT_EQ(addButtonSprite(power_id::kTrajectory), "done-img");
  run("expect text \"750\"");
}

// A back key that closes the screen as its help is tapped: the help closes onto the menus, which take taps.
TEST_F(PowerScreen, TheHelpClosesOntoTheMenusWhenTheScreenWentMeanwhile) {
  openLevel15(1000);
  run("tap btn_help \n wait 1.5 \n expect text \"Boost Powers\"");
  closePopup(powerScreen(), kStacked);
  run("wait 1 \n tap btn_close \n wait 2");
  EXPECT_FALSE(s_menu_scroll::pop_up_Flag);
  EXPECT_FALSE(powerScreen()->active());
}

TEST_F(PowerScreen, AVideoWonPowerThatTheLevelDoesNotSellStillGivesACharge) {
  progress(18);
  prefs::power_unlocked[1].set(power_unlock::kInstructionDue);  // out of the draw, like magnet below
  prefs::power_unlocked[2].set(power_unlock::kInstructionDue);
  prefs::power_unlocked[4].set(power_unlock::kUnlocked);
  launchToMap();
  run("device video complete \n choose 18 resources/Levels/Level-3.xml \n wait 1.5 \n tap btn_watchVideo \n "
      "wait for cannon \n wait 1");
  takeProblems();
  // The screen handed the charge over before the level began, and the level's bar spent the keys.
  EXPECT_EQ(scr_CannonMove::ghost_power, 1);
  EXPECT_EQ(prefs::videoghostpower.get(), 0);
  EXPECT_EQ(prefs::videottrtpower.get(), 0);
  EXPECT_EQ(prefs::getvideopower.get(), 0);
  EXPECT_TRUE(findFirst<gameplaypowerunlocked>());
  const ObjectRef ghostButton = levelHud()->findDescendant("btnPowGZ");
  EXPECT_TRUE(ghostButton->child("qty_text")->activeSelf());
  EXPECT_EQ(ghostButton->child("qty_text")->text()->value(), "1");
}

// The way back leads to the goals screen, and leaves nothing of the level behind for the next opening.
TEST_F(PowerScreen, OpenedFromTheGoalsListItsWayBackLeadsThereWithTheSlotsAtRest) {
  progress(12);
  prefs::TotalCoins.set(300);
  launchToMap();
  // As the goals list hands a level over: from the map, without the grid.
  setCurrentLevel(8);
  Scroller::ScreenCalled = "powerScreen";
  openPowerScreen();
  run("wait 1.5 \n expect text \"Free\" \n tap btn_trejectory/btn_plus");
  run("back \n wait 1.5 \n expect object goalScreen");
  EXPECT_TRUE(Scroller::ScreenCalled.empty());
  EXPECT_FALSE(levelGridScreen()->active());
  EXPECT_EQ(addButtonSprite(power_id::kTrajectory), "green-add-btn");
  run("wait 1 \n tap goalScreen/btn_close \n wait 1.5");
  // The grid is no longer held by a screen that is gone.
  run("wait 1 \n tap episod_1 \n wait for level_1 \n wait 0.5 \n tap btn_back_level \n wait for map \n wait "
      "0.5");
  EXPECT_FALSE(levelGridScreen()->active());

  run("choose 12 \n wait 1.5 \n expect no text \"Free\" \n tap btn_trejectory/btn_plus \n expect text "
      "\"50\"");
  EXPECT_EQ(powerScreen()->get<s_levelPower>()->introducedPower(), 0);
}

}  // namespace
}  // namespace game
