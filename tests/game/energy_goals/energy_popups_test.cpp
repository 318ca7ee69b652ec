#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/energy_prefs.h"
#include "game/energy_goals/free_refill.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "game/ui/presenter.h"
#include "support/game_test.h"

using namespace game;
using testing::Each;
using testing::HasSubstr;

namespace {

void setBalances(int energy, int gems, int coins) {
  changeBalance(Currency::Energy, energy - balanceOf(Currency::Energy));
  changeBalance(Currency::Gems, gems - balanceOf(Currency::Gems));
  changeBalance(Currency::Coins, coins - balanceOf(Currency::Coins));
}

bool isOpen(std::string_view name) {
  const ObjectRef popup = find(name);
  return popup && popup->position().x == 0;
}

}  // namespace

class EnergyPopups : public GameTest {
 protected:
  void SetUp() override {
    progress(12);
    launchToMap();
  }
  // As the menus open them.
  void open(std::string_view path, ShopRoute lastScreen) {
    s_menu_scroll::block();
    s_energy_pop_up::lastScreen = lastScreen;
    openPopup(path);
    wait(1.5);
  }
  // Wherever the shop is sent for, the shop itself is another screen's business.
  void dropShopProblems() {
    for (const std::string& problem : takeProblems()) EXPECT_THAT(problem, HasSubstr("LoadCoinData"));
  }
};

// A shortage sends the player to the shop with the refill recorded, and charges nothing.
TEST_F(EnergyPopups, ShortageRecordsThePendingRefill) {
  struct Case {
    std::string_view popup;
    std::string_view button;
    int gems, coins;
    std::string_view energyCurrency;
    std::string_view visit;
  };
  const Case cases[] = {
      {"prefab/energy_pop_up", "btn_refill", 8, 1000, "gems", "defined"},
      {"prefab/energy_pop_up", "btn_refill_coin", 100, 449, "coins", "defined"},
      // A coin shortage abandoned before must not make the top-up be paid in coins.
      {"prefab/WantMoreEnergy", "btnReffil", 8, 1000, "gems", "natural"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    setBalances(each.popup == "prefab/WantMoreEnergy" ? 4 : 0, each.gems, each.coins);
    ShopDetails_Weapon::last_Screen_energy = "coins";
    open(each.popup, ShopRoute::MainScreen);
    run(fmt::format("tap {} \n wait 1.5", each.button));
    EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::MainScreen);
    EXPECT_EQ(ShopDetails_Weapon::last_Screen_energy, each.energyCurrency);
    EXPECT_EQ(prefs::shopVisit_Type.get(), each.visit);
    EXPECT_EQ(balanceOf(Currency::Gems), each.gems);
    EXPECT_EQ(balanceOf(Currency::Coins), each.coins);
    EXPECT_LT(balanceOf(Currency::Energy), s_mainCamera::FullEnergy);
    dropShopProblems();
    shopContainer()->setActive(false);
  }
}

// The power screen's boost gems are not the player's to spend, but only while that screen waits.
TEST_F(EnergyPopups, TopUpCountsBoostGemsOnlyFromThePowerScreen) {
  struct Case {
    ShopRoute lastScreen;
    int gems;
    bool refills;
  };
  const Case cases[] = {
      {ShopRoute::PowerScreenEnergy, 20, false},
      {ShopRoute::PowerScreenEnergy, 21, true},
      {ShopRoute::MainScreen, 9, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", storedName(each.lastScreen), each.gems));
    s_levelPower::totalGems = 12;
    setBalances(4, each.gems, 0);
    open("prefab/WantMoreEnergy", each.lastScreen);
    run("tap btnReffil \n wait 1.5");
    EXPECT_EQ(balanceOf(Currency::Energy), each.refills ? s_mainCamera::FullEnergy : 4);
    EXPECT_EQ(balanceOf(Currency::Gems), each.refills ? each.gems - 9 : each.gems);
    EXPECT_EQ(isOpen("ReloadFreeEnergy(Clone)"), each.refills);
    if (each.refills) run("tap btn_ok \n wait 1.5");
    dropShopProblems();
    shopContainer()->setActive(false);
    if (const ObjectRef screen = find("power_screen")) parkPopup(screen);
  }
}

TEST_F(EnergyPopups, QuickSecondTapOrBackKeyPaysOnce) {
  setBalances(0, 30, 0);
  open("prefab/energy_pop_up", ShopRoute::MainScreen);
  run("tap btn_refill \n wait 0.1 \n tap btn_refill \n wait 2");
  EXPECT_EQ(balanceOf(Currency::Gems), 21);
  EXPECT_EQ(prefs::TotalGems.get(), 21);
  EXPECT_EQ(prefs::TotalEnergy.get(), s_mainCamera::FullEnergy);
  run("tap btn_ok \n wait 1.5 \n wait for map");

  // The top-up's back key takes the lock, so its refill cannot follow.
  setBalances(4, 30, 0);
  open("prefab/WantMoreEnergy", ShopRoute::MainScreen);
  run("back \n tap btnReffil \n wait 2");
  EXPECT_EQ(balanceOf(Currency::Gems), 30);
  EXPECT_FALSE(find("WantMoreEnergy(Clone)"));
  EXPECT_EQ(s_menu_scroll::do_click, 0);
}

TEST_F(EnergyPopups, FullEnergyLeavesAtOnceAndTopUpIsSpent) {
  setBalances(s_mainCamera::FullEnergy, 30, 0);
  open("prefab/energy_pop_up", ShopRoute::MainScreen);
  EXPECT_FALSE(isOpen("energy_pop_up(Clone)"));
  EXPECT_FALSE(s_menu_scroll::pop_up_Flag);

  // Full while the top-up is open: the countdown goes blank and the button takes no charge.
  setBalances(9, 30, 0);
  open("prefab/WantMoreEnergy", ShopRoute::MainScreen);
  changeBalance(Currency::Energy, 1);
  wait(1.5);
  EXPECT_EQ(find("txtEnergyRefilltime")->text()->value(), " ");
  run("tap btnReffil \n wait 1.5");
  EXPECT_EQ(balanceOf(Currency::Gems), 30);
  EXPECT_EQ(find("btnReffil")->sprite()->color.a, 0.5f);
}

TEST_F(EnergyPopups, FreeRefillFillsAtOnceAndIsTakenOnce) {
  setBalances(0, 0, 0);
  k_ReloadFreeEnergyScript::lastScreen = ShopRoute::MainScreen;
  openPopup("prefab/ReloadFreeEnergy");
  wait(1.5);
  EXPECT_EQ(s_mainCamera::energy, s_mainCamera::FullEnergy);
  EXPECT_EQ(prefs::TotalEnergy.get(), 0);
  run("tap btn_ok \n wait 1.5 \n expect text \"Energy Refilled\"");
  EXPECT_EQ(prefs::TotalEnergy.get(), s_mainCamera::FullEnergy);
  EXPECT_EQ(prefs::ReloadEnergy.get(), "reloaded");
  EXPECT_TRUE(find("excellentpopup"));
  run("tap btn_ok \n wait 1.5 \n wait for map");
}

// The social variant offers the social login once per launch count, then the games service's while it never
// was; its games-service button has no road of its own and leaves as the back button does.
TEST_F(EnergyPopups, SocialVariantOffersEachLoginOnce) {
  setBalances(3, 0, 0);
  prefs::GPGS_status.set("");
  prefs::fb_once_showed.set(0);
  open("prefab/fb_energy_popup", ShopRoute::MainScreen);
  EXPECT_TRUE(find("btn_fb"));
  EXPECT_EQ(prefs::fb_once_showed.get(), prefs::gameLoadCount.get());
  run("tap btn_back \n wait 1.5 \n wait for map");

  open("prefab/fb_energy_popup", ShopRoute::MainScreen);
  EXPECT_TRUE(find("btn_google"));
  EXPECT_EQ(prefs::GPGS_status.get(), "logged_in");
  run("tap btn_google \n wait 1.5 \n wait for map");
  EXPECT_FALSE(find("fb_energy_popup(Clone)"));
}
