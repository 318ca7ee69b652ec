// The trades that the success popup finishes where the screen that asked for the pack is not a shop road of
// its own: each is paid once, only when it can be, and hands over to the screen that comes next.

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/shops/shop_prefs.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

struct Trade {
  const char* name;
  int progress;
  const char* launch;  // preferences, before the launch, over the starting balances
  const char* setUp;   // preferences, after it
  ShopRoute target;
  const char* page;                // the shop's page, and its pack of 20 gems or 500 coins
  int gems, coins, energy, spins;  // the balances after the pack and the trade
  const char* next;                // what shows the screen that comes next
};

constexpr const char* kGemsPage =
    "tap btn_gems \n wait for gems_inApp \n wait 1.5 \n tap btnGemsId_02/btn_buy_02";
constexpr const char* kCoinsPage =
    "tap btn_coins \n wait for coins_inApp \n wait 1.5 \n tap btnCoinsId_02/btn_buy_02";
constexpr const char* kStartingBalances =
    "pref TotalGems float 3 \n pref TotalCoins float 100 \n pref TotalEnergy int 0 \n pref totalSpin int 1";
// Lab 3 locked, and its first level reached only once the game is under way, so that the map does not
// offer the lab at once.
constexpr const char* kLab3Locked = "pref episod_3_status int 0 \n pref last_level_reached int 39";
constexpr const char* kLab3Reached = "pref last_level_reached int 40";

constexpr Trade kTrades[] = {
    // A refill that the goals screen asked for, in the gems it named.
    {"GoalsRefill", 12, "", "", ShopRoute::GoalScreen, kGemsPage, 14, 100, 10, 1, "expect object goalScreen"},
    {"WheelSpins", 12, "", "", ShopRoute::DailySpin, kGemsPage, 13, 100, 0, 3,
     "wait 3 \n expect text \"You Have Successfully Purchased 2 Spins\" \n tap got_spin \n wait 1.5 \n "
     "expect object DailySpin_Root"},
    {"WheelSpinsStillShort", 12, "", "pref dailySpinGems int 50", ShopRoute::DailySpin, kGemsPage, 23, 100, 0,
     1, "expect object DailySpin_Root"},
    {"LabForGems", 41, kLab3Locked, kLab3Reached, ShopRoute::LabUnlockInApp, kGemsPage, 3, 100, 0, 1,
     "wait for episodUnlocked \n expect text containing \"3\""},
    {"SeasonalLab", 12, "pref TotalCoins float 2100", "", ShopRoute::SeasonalUnlock, kCoinsPage, 3, 100, 0, 1,
     "wait for level_1 \n expect no object main_screen"},
    {"SeasonalLabStillShort", 12, "", "", ShopRoute::SeasonalUnlock, kCoinsPage, 3, 600, 0, 1,
     "wait for map \n tap btn_coins \n wait for coins_inApp/btn_back"},
};

class PurchaseSuccess : public GameTest, public testing::WithParamInterface<Trade> {
 protected:
  PurchaseSuccess() {
    // The screens that are opened next are stood in for where the game does not have them yet.
    for (const char* path : {"prefab/goalScreen", "prefab/DailySpin_Root"}) {
      const std::string name = std::string(path).substr(std::string_view("prefab/").size());
      if (!templateExists(path))
        engine::resources::substitute(
            fmt::format("templates/{}", path),
            files_.write(name + ".xml", fmt::format("<Object name=\"{}\"/>", name)));
    }
  }

 private:
  TemporaryFolder files_;
};

TEST_P(PurchaseSuccess, FinishesTheTradeOnceAndHandsOver) {
  const Trade& trade = GetParam();
  progress(trade.progress);
  run(kStartingBalances);
  if (*trade.launch) run(trade.launch);
  launchToMap();
  if (*trade.setUp) run(trade.setUp);
  ShopDetails_Weapon::last_Screen_energy = "gems";
  run(trade.page);
  ShopDetails_Weapon::last_Screen = trade.target;
  // OK, and the back key straight after it, finish the trade once.
  run("wait for alertPopup/btn_ok \n tap alertPopup/btn_ok \n back \n wait 2.5");
  EXPECT_EQ(s_mainCamera::Gems, trade.gems);
  EXPECT_EQ(s_mainCamera::Coins, trade.coins);
  EXPECT_EQ(s_mainCamera::energy, trade.energy);
  EXPECT_EQ(prefs::TotalGems.get(), trade.gems);
  EXPECT_EQ(prefs::TotalCoins.get(), trade.coins);
  EXPECT_EQ(prefs::totalSpin.get(), trade.spins);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  run(fmt::format("expect no object alertPopup \n expect no object gems_inApp \n {}", trade.next));
}

INSTANTIATE_TEST_SUITE_P(All, PurchaseSuccess, testing::ValuesIn(kTrades),
                         [](const auto& info) { return std::string(info.param.name); });

class LabPassPurchase : public GameTest {
 protected:
  static ShopDetails_Weapon& shop() { return *shopContainer()->get<ShopDetails_Weapon>(); }
  static std::string history() {
    return database()
        .queryValue("SELECT group_concat(inapp_Id || '/' || inapp_Type, ' ') FROM inapp_history")
        .asText();
  }
};

// The pass is sold by a popup of its own, which hands its product id to the shop.
TEST_F(LabPassPurchase, IsRecordedAndOpensTheNextLab) {
  progress(41);
  run(kLab3Locked);
  prefs::TotalGems.set(3);
  launchToMap();
  run(kLab3Reached);
  run("tap btn_gems \n wait for gems_inApp \n wait 1.5");
  // Nothing the shop sells: nothing recorded, and the shop takes its packs again.
  shop().OnPurchaseCompleted("grimsprawl.Mystery");
  takeProblems();
  EXPECT_EQ(history(), "");
  run("tap btnGemsId_02/btn_buy_02 \n wait for alertPopup/btn_ok \n tap alertPopup/btn_ok \n wait 2.5");
  EXPECT_EQ(s_mainCamera::Gems, 23);

  run("tap btn_gems \n wait for gems_inApp \n wait 1.5");
  ShopDetails_Weapon::last_Screen = ShopRoute::LabPassInApp;
  shop().OnPurchaseCompleted("grimsprawl.LabPass");
  run("wait for alertPopup/btn_ok \n wait 0.5 \n expect text containing \"Lab 3.\" \n tap alertPopup/btn_ok "
      "\n wait for "
      "episodUnlocked");
  EXPECT_EQ(history(), "GemsPack2/Gems grimsprawl.LabPass/LabPass");
  EXPECT_EQ(s_mainCamera::Gems, 23);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
}

}  // namespace
}  // namespace game
