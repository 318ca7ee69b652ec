// Every screen that can send the player to a shop, left by backing out and by taking a pack: the screen
// comes back and works, the pack is credited once, and the trade that sent the player there is finished once
// (an energy refill: paid and filled after a pack, neither after backing out).

#include "game/menus/screens.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "support/level_test.h"

namespace game {
namespace {

enum class Leave { Back, Buy };

struct Road {
  const char* name;
  int progress;        // the levels won before
  const char* launch;  // preferences, before the launch
  const char* setUp;   // preferences, after the launch
  const char* open;    // real taps, up to the open shop
  const char* shop;    // its page or popup
  const char* buy;     // the pack taken
  const char* back;    // the way out without one
  const char* works;   // what shows that the screen came back alive
  const IntPreference* wallet;
  int pack;  // what the pack adds to it
  // An energy refill that sent the player: its price, taken from the wallet once the pack is in, and what
  // shows the screen alive after backing out, where that is not `works`.
  int refill = 0;
  const char* worksAfterBack = nullptr;
};

constexpr IntPreference kZombies = prefs::ZombiePack;

constexpr const char* kMapWorks = "wait for map \n tap btn_coins \n wait for coins_inApp/btn_back";
constexpr const char* kPlaysOn =
    "wait 1 \n expect object power_screen at 0 0 \n tap btn_play \n wait for cannon";

// Every zombie of a level fired away from its targets.
#define TWELVE_MISSES                                                                                      \
  "shoot -7 4.5 \n shoot -7 4.5 \n shoot -7 4.5 \n shoot -7 4.5 \n shoot -7 4.5 \n shoot -7 4.5 \n shoot " \
  "-7 4.5 \n "                                                                                             \
  "shoot -7 4.5 \n shoot -7 4.5 \n shoot -7 4.5 \n shoot -7 4.5 \n shoot -7 4.5 \n "

constexpr Road kRoads[] = {
    {"LabMapCoins", 12, "", "", "tap btn_coins", "coins_inApp", "btnCoinsId_02/btn_buy_02",
     "coins_inApp/btn_back", "wait for map \n tap btn_coins \n wait for coins_inApp/btn_back", nullptr, 500},
    {"LabMapGems", 12, "", "", "tap btn_gems", "gems_inApp", "btnGemsId_02/btn_buy_02", "gems_inApp/btn_back",
     "wait for map \n tap btn_gems \n wait for gems_inApp/btn_back", nullptr, 20},
    {"LabMapZombieShop", 12, "", "pref ZPReload int 1", "tap btn_shop_main", "zombie_shop",
     "btnCoinsId_01/btn_buy_01", "zombie_shop/btn_close",
     "wait for map \n tap btn_shop_main \n wait for zombie_shop/btn_close", &kZombies, 10},
    {"PowerScreen", 41, "", "", "choose 41 \n wait 1.5 \n tap btn_trejectory/btn_plus", "coins_inApp",
     "btnCoinsId_02/btn_buy_02", "coins_inApp/btn_back",
     "expect text \"Pick Boosts For This Level\" \n tap btn_home \n wait for map", nullptr, 500},
    {"WinPanel", 12, "", "pref ZPReload int 1",
     "enter 3 \n shoot 5.9 1.0 \n wait 2.5 \n shoot 5.7 -3.1 \n wait for won \n wait 4 \n tap "
     "level_completed/btn_shop",
     "zombie_shop", "btnCoinsId_01/btn_buy_01", "zombie_shop/btn_close",
     "wait for level_completed/btn_shop \n tap level_completed/btn_shop \n wait for zombie_shop/btn_close",
     &kZombies, 10},
    {"LossPanel", 12, "", "pref ZPReload int 1",
     "enter 10 tests/resources/levels/spike-on-ledge.xml \n shoot 0 -1.9 \n wait for lost \n wait for "
     "p_LevalFailInst "
     "\n tap 0 -3 \n wait 1.5 \n tap level_failed/btn_shop",
     "zombie_shop", "btnCoinsId_01/btn_buy_01", "zombie_shop/btn_close",
     "wait for level_failed/btn_shop \n tap level_failed/btn_shop \n wait for zombie_shop/btn_close",
     &kZombies, 10},
    {"RunningLevel", 12, "", "pref ZPReload int 1 \n pref ZombiePack int 0",
     "enter 3 \n wait for cannon \n tap btnzombiePack", "zombie_shop", "btnCoinsId_01/btn_buy_01",
     "zombie_shop/btn_close", "shoot 4 1.2 \n wait 1 \n expect text \"11\"", &kZombies, 10},
    // The third loss in a row for want of zombies offers a pack over the loss panel.
    {"GetMoreZombies", 12, "", "pref ZPReload int 1 \n pref ZombiePack int 0 \n pref NumberOfRetry int 2",
     "enter 12 resources/Levels/Level-3.xml \n " TWELVE_MISSES
     "wait for zombieRescueVideo_0(Clone)/btn_no \n tap zombieRescueVideo_0(Clone)/btn_no \n wait for lost "
     "\n "
     "wait 4 \n tap 0 -3 \n wait for getMoreZombies/btn_getZombies \n wait 1 \n tap btn_getZombies",
     "zombie_shop", "btnCoinsId_01/btn_buy_01", "zombie_shop/btn_close",
     "expect no object getMoreZombies \n tap level_failed/btn_shop \n wait for zombie_shop/btn_close",
     &kZombies, 10},
    // The energy popups, each short of what its refill costs.
    {"MapRefillForGems", 12, "pref TotalEnergy int 0 \n pref TotalGems float 3 \n pref TotalCoins float 0",
     "", "tap btn_energy \n wait 1.5 \n tap btn_refill", "gems_inApp", "btnGemsId_02/btn_buy_02",
     "gems_inApp/btn_back", kMapWorks, nullptr, 20, 9,
     "wait for energy_pop_up/btn_back \n tap energy_pop_up/btn_back \n wait 2 \n wait for map \n tap "
     "btn_coins \n wait for coins_inApp/btn_back"},
    {"MapRefillForCoins", 12, "pref TotalEnergy int 0 \n pref TotalGems float 0 \n pref TotalCoins float 100",
     "", "tap btn_energy \n wait 1.5 \n tap btn_refill_coin", "coins_inApp", "btnCoinsId_02/btn_buy_02",
     "coins_inApp/btn_back", kMapWorks, nullptr, 500, 450,
     "wait for energy_pop_up/btn_refill_coin \n tap energy_pop_up/btn_back \n wait 2 \n wait for map \n tap "
     "btn_coins \n wait for coins_inApp/btn_back"},
    {"MapTopUp", 12, "pref TotalEnergy int 4 \n pref TotalGems float 3 \n pref TotalCoins float 0", "",
     "tap btn_energy \n wait 1.5 \n tap btnReffil", "gems_inApp", "btnGemsId_02/btn_buy_02",
     "gems_inApp/btn_back", kMapWorks, nullptr, 20, 9,
     "wait for WantMoreEnergy/btnClose \n tap WantMoreEnergy/btnClose \n wait 2 \n wait for map \n tap "
     "btn_coins \n wait for coins_inApp/btn_back"},
    {"PowerScreenTopUp", 12, "pref TotalEnergy int 4 \n pref TotalGems float 3 \n pref TotalCoins float 0",
     "", "choose 12 resources/Levels/Level-3.xml \n wait 1.5 \n tap btn_energy \n wait 1.5 \n tap btnReffil",
     "gems_inApp", "btnGemsId_02/btn_buy_02", "gems_inApp/btn_back", kPlaysOn, nullptr, 20, 9,
     "wait for WantMoreEnergy/btnClose \n tap WantMoreEnergy/btnClose \n wait 1.5 \n "
     "expect object power_screen at 0 0 \n tap btn_play \n wait for cannon"},
    {"LevelGridRefill", 12, "pref TotalEnergy int 0 \n pref TotalGems float 3 \n pref TotalCoins float 0", "",
     "tap episod_1 \n wait for level_1 \n wait 0.5 \n tap level_3 \n wait 1.5 \n tap btn_refill",
     "gems_inApp", "btnGemsId_02/btn_buy_02", "gems_inApp/btn_back", kPlaysOn, nullptr, 20, 9,
     "wait 1 \n tap level_3 \n wait 1.5 \n expect object energy_pop_up"},
    {"WinPanelRefill", 12, "pref TotalEnergy int 0 \n pref TotalGems float 3 \n pref TotalCoins float 0", "",
     "enter 3 \n shoot 5.9 1.0 \n wait 2.5 \n shoot 5.7 -3.1 \n wait for won \n wait 4 \n tap "
     "level_completed/btn_retry \n wait 2 \n tap btn_refill",
     "gems_inApp", "btnGemsId_02/btn_buy_02", "gems_inApp/btn_back", kPlaysOn, nullptr, 20, 9, kMapWorks},
};
#undef TWELVE_MISSES

class ShopRoad : public GameTest, public testing::WithParamInterface<std::tuple<Road, Leave>> {
 protected:
  const Road& road() const { return std::get<0>(GetParam()); }
  bool buys() const { return std::get<1>(GetParam()) == Leave::Buy; }
  int held() const {
    return road().wallet ? road().wallet->get() : static_cast<int>(s_mainCamera::Coins + s_mainCamera::Gems);
  }
};

TEST_P(ShopRoad, ComesBackToAWorkingScreenAndPaysOnce) {
  progress(road().progress);
  if (*road().launch) run(road().launch);
  launchToMap();
  if (*road().setUp) run(road().setUp);
  run(road().open);
  run(fmt::format("wait for {0} \n wait 1.5", road().shop));
  const int before = held();
  const int energy = s_mainCamera::energy;
  if (buys()) {
    // A second tap on the pack, and on OK, changes nothing.
    run(fmt::format("tap {0} \n tap {0} \n wait for alertPopup/btn_ok \n tap alertPopup/btn_ok", road().buy));
    player().tap(Vec2(0, -1.5));
  } else {
    run(fmt::format("tap {}", road().back));
  }
  wait(2);
  EXPECT_EQ(held(), before + (buys() ? road().pack - road().refill : 0));
  EXPECT_EQ(s_mainCamera::energy, buys() && road().refill ? s_mainCamera::FullEnergy : energy);
  EXPECT_EQ(prefs::TotalEnergy.get(), s_mainCamera::energy);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  EXPECT_EQ(shopContainer()->childCount(), 0);
  run(fmt::format("expect no object {} \n expect no object alertPopup", road().shop));
  run(!buys() && road().worksAfterBack ? road().worksAfterBack : road().works);
}

INSTANTIATE_TEST_SUITE_P(All, ShopRoad,
                         testing::Combine(testing::ValuesIn(kRoads),
                                          testing::Values(Leave::Back, Leave::Buy)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name,
                                              std::get<1>(info.param) == Leave::Buy ? "Buy" : "Back");
                         });

using CoinShop = GameTest;

// The back key while the power screen's gems page is still filling, and a pack tapped once it has filled,
// before the way back has gone: the pack is not sold on the closing page, and the power screen that comes
// back sends to a shop and back again.
TEST_F(CoinShop, APackTappedAsTheBackKeyLeavesIsNotSold) {
  progress(12);
  launchToMap();
  run("choose 12 \n wait 1.5 \n tap btn_gems \n wait for gems_inApp/btn_back");
  const auto gems = s_mainCamera::Gems;
  run("wait 0.45 \n back \n wait 0.3 \n tap btnGemsId_02/btn_buy_02 \n wait 3");
  EXPECT_EQ(s_mainCamera::Gems, gems);
  run("expect no object alertPopup \n tap btn_coins \n wait for coins_inApp/btn_back \n back \n wait 2 \n "
      "expect no object coins_inApp \n expect object power_screen at 0 0");
}

// Each route is stored as a text of its own, which reads back as that route; a text that names none is a
// fault, logged, and reads as no route.
TEST_F(GameTest, AWayBackIsStoredByItsOwnNameAndUnknownTextIsLogged) {
  for (int i = 0; i < kShopRouteCount; ++i) {
    const auto route = static_cast<ShopRoute>(i);
    EXPECT_EQ(routeStoredAs(storedName(route)), route) << storedName(route);
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
  EXPECT_EQ(routeStoredAs("nowhere"), std::nullopt);
  EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("\"nowhere\"")));
}

}  // namespace
}  // namespace game
