#include "game/energy_goals/prize_wheel.h"

#include "game/energy_goals/spin_purchase.h"
#include "game/energy_goals/wheel_reward.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/ui/presenter.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(WheelData, GivesTenSegmentsAndABagWhoseZeroWeightTakesTheRest) {
  const std::vector<DailySpinPower> entries = parseWheelData(kWheelData);
  std::vector<int> segments;
  for (const CurrentSpinner& segment : wheelSegments(entries)) segments.push_back(segment.CurrentPowerID);
  EXPECT_THAT(segments, ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 3, 3));
  EXPECT_THAT(drawBag(entries, 10, true), ElementsAre(0, 0, 1, 1, 2, 2, 2, 3, 3, 3));
  EXPECT_THAT(drawBag(entries, 10, false), ElementsAre(0, 0, 1, 1, 2, 2, 2));
  // Two entries without weight share an odd rest, the first taking the extra one.
  EXPECT_THAT(drawBag(parseWheelData("0-5-0/1-2-3/2-5-0"), 8, true), ElementsAre(1, 1, 1, 0, 0, 0, 2, 2));
  EXPECT_TRUE(parseWheelData("1-2/x").empty());
}

class Wheel : public GameTest {
 protected:
  static constexpr Vec2 kOnTheWheel{2.75f, 1};

  void openWheel(int spins, int gems = 0) {
    // No goal pays into the balances meanwhile.
    sql("UPDATE goalInfo SET status = 1");
    run(fmt::format("progress 2 \n pref totalSpin int {} \n pref TotalGems float {}", spins, gems));
    launchToMap();
    run("tap btn_spin \n wait 1");
  }
  static Ref<DailySpinHandler> wheel() {
    const ObjectRef root = find("DailySpin_Root(Clone)");
    return root ? root->get<DailySpinHandler>() : Ref<DailySpinHandler>();
  }
  static ObjectRef reward() { return find("dailySpinReward(Clone)"); }
  // The prizes the wheel shows, segment by segment.
  static std::vector<std::string> faces() {
    std::vector<std::string> names;
    for (const ObjectRef& segment : find("SpinWheel/Powers")->children()) {
      if (segment->active()) names.push_back(segment->childAt(0)->name());
    }
    return names;
  }

  // By a downward swipe across the wheel, or by the button.
  void spin(bool bySwipe) {
    if (bySwipe) {
      run(fmt::format("drag {0} {1} {0} {2} 0.15", kOnTheWheel.x, kOnTheWheel.y, kOnTheWheel.y - 2.5f));
    } else {
      tap("Spin");
    }
  }
  // Until the reward popup takes taps.
  void waitForPrize() {
    ASSERT_TRUE(player().waitUntil([] { return static_cast<bool>(reward()); }, 40));
    ASSERT_TRUE(player().waitUntil([] { return reward()->get<s_dailySpinReward>()->allow_click; }));
    wait(0.3);  // the panel slides in
  }
  void spinAgain() {
    tap("bg/btn_spin");
    ASSERT_TRUE(player().waitUntil([] { return !reward(); }));
    wait(0.5);
  }
};

TEST_F(Wheel, FiftySpinsInOneOpeningEachRestOnTheDrawnPrizeAndPayIt) {
  openWheel(50);
  s_mainCamera::energy = 0;
  int coins = 0, gems = 0, energy = 0, nothing = 0;
  for (int turn = 0; turn < 50; ++turn) {
    const int prize = wheel()->ResultPower;
    const float coinsBefore = s_mainCamera::Coins;
    const float gemsBefore = s_mainCamera::Gems;
    const int energyBefore = s_mainCamera::energy;
    spin(turn % 2 == 1);
    waitForPrize();
    ASSERT_EQ(wheel()->prizeUnderPointer(), prize) << "spin " << turn;
    EXPECT_TRUE(DailySpinHandler::CurrentObject.empty());
    EXPECT_EQ(s_mainCamera::Coins - coinsBefore, prize == 1 ? 10 : 0) << "spin " << turn;
    EXPECT_EQ(s_mainCamera::Gems - gemsBefore, prize == 3 ? 2 : 0) << "spin " << turn;
    EXPECT_EQ(s_mainCamera::energy, prize == 2 ? std::min(energyBefore + 1, 10) : energyBefore);
    coins += prize == 1;
    gems += prize == 3;
    energy += prize == 2;
    nothing += prize == 0;
    EXPECT_EQ(prefs::totalSpin.get(), 49 - turn);
    const std::vector<std::string> shown = faces();
    spinAgain();
    ASSERT_EQ(faces(), shown) << "back from a prize, spin " << turn;
    ASSERT_EQ(wheel()->prizeUnderPointer(), prize) << "back from a prize, spin " << turn;
  }
  EXPECT_GT(coins * gems * energy * nothing, 0) << "every prize comes up";
  EXPECT_EQ(find("txt_AvailableSpin")->text()->value(), "0 Spin");
  run("expect object 0_energy_popup(Clone)0 \n expect text \"2 Spins For 10 Gems\"");
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

// A swipe while a spin starts spends nothing; a drag that ends off the wheel leaves the button working.
TEST_F(Wheel, TakesOneSpinAtATime) {
  openWheel(3);
  spin(true);
  wait(0.3);
  spin(true);
  tap("Spin");
  wait(0.6);
  EXPECT_EQ(prefs::totalSpin.get(), 2);
  waitForPrize();
  spinAgain();

  run("drag 2.75 1 -2.5 -2.5 0.15");  // from the wheel down onto the panel
  tap("Spin");
  wait(0.7);
  EXPECT_EQ(prefs::totalSpin.get(), 1);
  waitForPrize();
}

TEST_F(Wheel, SellsSpinsForGemsDirectlyAndByWayOfTheGemShop) {
  openWheel(0, 10);
  run("tap Btn_Buy \n wait 3 \n expect text \"You Have Successfully Purchased 2 Spins\"");
  EXPECT_EQ(s_mainCamera::Gems, 0);
  EXPECT_EQ(prefs::totalSpin.get(), 2);
  EXPECT_FALSE(wheel()->enabled());
  run("tap got_spin \n wait 1 \n expect text \"2 Spins\" \n expect no object 0_energy_popup(Clone)0");
  EXPECT_TRUE(wheel()->enabled());

  // Nine gems are too few: the gem shop opens, and its way back is the wheel, with nothing charged.
  changeBalance(Currency::Gems, 9);
  run("tap Btn_Buy \n wait for gems_inApp/btn_back \n wait 1");
  EXPECT_FALSE(wheel());
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::DailySpin);
  run("tap gems_inApp/btn_back \n wait 2 \n expect text \"2 Spins\"");
  EXPECT_EQ(s_mainCamera::Gems, 9);

  // A pack of twenty pays for the spins that sent the player there.
  run("tap Btn_Buy \n wait for gems_inApp/btn_back \n wait 1.5 \n tap btnGemsId_02/btn_buy_02");
  run("wait for alertPopup/btn_ok \n tap alertPopup/btn_ok \n wait 3");
  EXPECT_EQ(s_mainCamera::Gems, 9 + 20 - 10);
  EXPECT_EQ(prefs::totalSpin.get(), 4);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  // The purchase is confirmed as a direct one is, and the confirmation leads back to the wheel.
  run("expect text \"You Have Successfully Purchased 2 Spins\" \n tap got_spin \n wait 1.5");
  ASSERT_TRUE(wheel());
  run("expect text \"4 Spins\" \n tap Spin \n wait 1");
  EXPECT_EQ(prefs::totalSpin.get(), 3);
}

// Opened over the bare map, the wheel dims it, and the dimming lasts through the gem shop and back.
TEST_F(Wheel, DimsTheMapUntilItCloses) {
  openWheel(0, 9);
  EXPECT_TRUE(backdrop()->active());
  run("tap Btn_Buy \n wait for gems_inApp/btn_back \n wait 1");
  EXPECT_TRUE(backdrop()->active());
  run("tap gems_inApp/btn_back \n wait 2");
  ASSERT_TRUE(wheel());
  EXPECT_TRUE(backdrop()->active());
  run("tap btn_Close \n wait 1.5 \n wait for map");
  EXPECT_FALSE(backdrop()->active());
}

// As the purchase through the shop ends: the confirmation finds no wheel, and makes one.
TEST_F(Wheel, AConfirmationWithoutAWheelOpensOne) {
  progress(2);
  launchToMap();
  prefs::totalSpin.set(2);
  instantiate("prefab/dailySpinReward")->add<s_spinPurchased>();
  run("wait 3 \n tap got_spin \n wait 1.5");
  ASSERT_TRUE(wheel());
  EXPECT_EQ(find("txt_AvailableSpin")->text()->value(), "2 Spins");
  run("tap btn_Close \n wait 1.5 \n wait for map");
}

TEST_F(Wheel, ASpinCountsForTheWheelsGoalsUntilOneCompletes) {
  launchToMap();
  auto& active = s_mainCamera::mlist_notCompletedGoals;
  active = {{.shortName = "dailySpinCount", .limit = 2, .currentValue = 1},
            {.shortName = "gemsWinDailySpin", .limit = 10},
            {.shortName = "unlucky7", .limit = 7},
            {.shortName = "dailySpinCoin500", .limit = 500}};
  const Ref<s_dailySpinReward> prize = createObject("prize")->add<s_dailySpinReward>();
  prize->wonGems = 2;
  prize->checkDailySpinGoal();
  EXPECT_EQ(active[0].currentValue, 2);
  EXPECT_EQ(active[1].currentValue, 0) << "the walk stops at a completed goal";

  prize->checkDailySpinGoal();
  prize->wonCoins = 10;
  prize->checkDailySpinGoal();
  EXPECT_EQ(active[0].currentValue, 2);
  EXPECT_EQ(active[1].currentValue, 4);
  EXPECT_EQ(active[2].currentValue, 0);
  EXPECT_EQ(active[3].currentValue, 10);
}

}  // namespace
}  // namespace game
