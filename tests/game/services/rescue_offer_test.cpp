/*
 * Spends a level's last zombie and checks what the rescue offer then does to the player's gems,
 * zombies and level. One parameterized test runs a table of cases through paying, watching,
 * refusing and videos that fail, while single tests cover the gem shop, the back key, a level won
 * behind the offer and a second offer. Gems, zombies and the level's outcome are static state, so
 * the tests read them directly, after waits long enough for the popup and its effects to finish.
 */
#include "game/services/rescue_offer.h"
#include "game/play/level_freeze.h"
#include "game/results/level_failed.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "support/rescue_test.h"

using namespace game;
using rescue::Case;
using rescue::End;
using rescue::Video;

namespace {

// A row gives the gems at the start, the video, the taps, the ending, the gems left and the
// zombies granted; a closing true marks a rescue earned by a video. The price is 5 gems, so 6
// leave 1. Rows that end at the loss panel give no zombies, as the test compares none there.
const Case kCases[] = {
    {"Gems", 5, Video::Complete, {"btn_shopyes"}, End::Playable, 0, 2},
    {"WatchedVideo", 5, Video::Complete, {"btn_yes"}, End::Playable, 5, 2, true},
    // The buttons come back after an unwatched video, and the player may still pay.
    {"AbandonedVideoThenGems", 6, Video::Abandon, {"btn_yes", "btn_shopyes"}, End::Playable, 1, 2},
    {"AbandonedVideoThenRefusal", 6, Video::Abandon, {"btn_yes", "btn_no"}, End::LossPanel, 6},
    {"VideoThatFailsToShow", 0, Video::Broken, {"btn_yes", "btn_no"}, End::LossPanel, 0},
    {"NoVideo", 5, Video::None, {"btn_shopyes"}, End::Playable, 0, 2},
    {"Refusal", 5, Video::Complete, {"btn_no"}, End::LossPanel, 5},
};

}  // namespace

class Rescue : public rescue::RescueTest {
 protected:
  // Hides the base version, to give the popup a moment before the first tap.
  void runOutOfZombies(int gems, Video video) {
    RescueTest::runOutOfZombies(gems, video);
    wait(0.2);
  }
  // Looked up anew at every call, so the result turns empty once the popup is gone.
  static ObjectRef offer() { return find("zombieRescueVideo_0(Clone)"); }
};

TEST_P(Rescue, EndsInAPlayableLevelOrTheLossPanel) {
  const Case& c = GetParam();
  runOutOfZombies(c.gems, c.video);
  EXPECT_EQ(offer()->child("btn_yes")->active(), c.video != Video::None);
  for (const std::string_view button : c.taps) {
    tap(button);
    // After an abandoned video the next button can be tapped only when the buttons are back.
    wait(1.5);
  }
  wait(6);
  EXPECT_FALSE(offer());
  EXPECT_EQ(s_mainCamera::Gems, c.gemsAfter);
  EXPECT_EQ(prefs::videogatrescueorboost.get(), c.videoRescue ? 1 : 0);
  if (c.end == End::Playable) {
    EXPECT_FALSE(lossPanelIsOpen());
    EXPECT_EQ(scr_CannonMove::TotalZombies, c.zombiesAfter);
    // The level's allowance must grow by the same number as the cannon's stock.
    EXPECT_EQ(scr_MC_Play::ALLOWED_ZOMBIE, scr_MC_Play::kZombiesPerLevel + c.zombiesAfter);
    // One more shot shows that the cannon works again: 2 zombies become 1.
    shoot({0, -2});
    wait(1);
    EXPECT_EQ(scr_CannonMove::TotalZombies, c.zombiesAfter - 1);
  } else {
    EXPECT_TRUE(lossPanelIsOpen());
    EXPECT_TRUE(scr_MC_Play::levelLost());
  }
  takeProblems();
}

INSTANTIATE_TEST_SUITE_P(All, Rescue, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rescue, OneGemShortOpensTheGemShopWithNoTradeLeftOver) {
  runOutOfZombies(4, Video::None);
  // A route is set beforehand, so that None after the tap proves it was cleared.
  ShopDetails_Weapon::last_Screen = ShopRoute::LabUnlockInApp;
  tap("btn_shopyes");
  wait(1);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  EXPECT_EQ(prefs::shopVisit_Type.get(), "defined");
  EXPECT_TRUE(sceneObject("otherScreen/inapp")->active());
  EXPECT_FALSE(offer()->get<RescueOffer>()->allow_click);

  // The shop closes with the player's new gems.
  changeBalance(Currency::Gems, 5);
  sceneObject("otherScreen/inapp")->setActive(false);
  wait(0.1);
  // The offer shows the new balance, 4 + 5 = 9, and paying 5 of it leaves 4.
  EXPECT_EQ(offer()->child("coin-value/watchVideoText")->text()->value(), "9");
  tap("btn_shopyes");
  wait(7);
  EXPECT_EQ(s_mainCamera::Gems, 4);
  EXPECT_EQ(scr_CannonMove::TotalZombies, 2);
  takeProblems();  // the shop itself
}

TEST_F(Rescue, TheBackKeyGivesUpAndClearsTheLevel) {
  runOutOfZombies(5, Video::Complete);
  run("back \n wait 1.5");
  EXPECT_FALSE(find("p_Cannon(Clone)"));
  EXPECT_TRUE(lossPanelIsOpen());
  EXPECT_EQ(s_mainCamera::Gems, 5);
}

// A zombie still under way may win the level behind the offer, which then goes and takes nothing.
TEST_F(Rescue, ALevelDecidedBehindTheOfferClosesIt) {
  runOutOfZombies(5, Video::Complete);
  scr_MC_Play::markWon();
  wait(1);
  EXPECT_FALSE(offer());
  EXPECT_EQ(s_mainCamera::Gems, 5);
  takeProblems();
}

// Three zombies and the magnet while the ghost zombie is locked; the ghost zombie once it is open.
TEST_F(Rescue, ALaterOfferGivesAPowerToo) {
  runOutOfZombies(10, Video::Complete);
  tap("btn_shopyes");
  wait(7);
  prefs::power_unlocked[1].set(1);
  prefs::power_unlocked[2].set(1);
  // The first rescue gave 2 zombies; with 1 the next shot is the last and brings the second offer.
  scr_CannonMove::TotalZombies = 1;
  shoot({0, -2});
  run("wait for zombieRescueVideo_1/btn_shopyes \n wait 0.2 \n expect text \"+3\"");
  EXPECT_TRUE(find("zombieRescueVideo_1(Clone)")->child("gift/MagnetPower")->active());
  // The video pays this time, so the 5 gems left of 10 after the first rescue stay.
  tap("btn_yes");
  wait(7);
  EXPECT_EQ(scr_CannonMove::TotalZombies, 3);
  EXPECT_EQ(scr_CannonMove::magnet_power, power_state::kUsed);
  EXPECT_EQ(prefs::isOtherPowerCalled.get(), 0);
  EXPECT_EQ(s_mainCamera::Gems, 5);
  takeProblems();
}
