#include "game/shell/menu_hub.h"

#include "engine/resources/resources.h"
#include "game/menus/connection_error.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_grid.h"
#include "game/menus/locked_note.h"
#include "game/menus/screens.h"
#include "game/menus/seasonal_prompt.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_facade.h"
#include "support/game_test.h"

namespace game {
namespace {

// Takes the place of a screen that the hub opens.
class Listener : public Behaviour {
 public:
  int page = 0;
  float time = 0;
  int unlockChecks = 0;

  // The two messages belong to different uses: LoadCoinData reaches the listener when it sits in
  // the shop, checkForPowerUnlock when it sits on the power screen.
  Listener() {
    listen("LoadCoinData", &Listener::showPage);
    listen("checkForPowerUnlock", [this] { ++unlockChecks; });
  }

 private:
  void showPage(ShopOpening asked) {
    page = asked.page;
    time = asked.time;
  }
};

// The popups are bare stand-ins: these tests are about which of them the hub opens.
class MenuHub : public GameTest {
 protected:
  MenuHub() {
    for (const char* popup : {"episodUnlocked", "labPass_pop_up_New", "energy_pop_up", "WantMoreEnergy"}) {
      standIns_.write(fmt::format("templates/prefab/{}.xml", popup), R"(<Object extends="ui/popup"/>)");
    }
    // This one builds on the alert popup instead of the bare one.
    standIns_.write("templates/prefab/authorizePopUp.xml", R"(<Object extends="prefab/alertPopup"/>)");
    resources::mount(standIns_.path());
  }

  // As the map forwards a tap. A level slot's second child shows whether it is locked.
  void click(std::string name, std::string_view slotSprite = "level-bg-1") {
    // The order of creation matters: the number becomes the first child and the plate the second,
    // which is the one that shows the lock.
    const ObjectRef button = createObject(std::move(name));
    createObject("number", button);
    createObject("plate", button)->add<Sprite>()->show(slotSprite);
    // Taken by hand because the tap skips the map's scroller. Tests that expect 0 afterwards prove
    // that the hub released it.
    s_menu_scroll::do_click = 1;
    send(mainCamera(), "Btn_Clicked", button);
    // Gives whatever the tap started time to finish; checks placed after click() rely on it.
    wait(1.6);
  }

  // Whether it had opened.
  bool dismiss(ObjectRef popup) {
    // A popup that was not found gives false, so EXPECT_TRUE(dismiss(name)) also checks that the
    // hub opened that popup and not another.
    if (!popup) return false;
    closePopup(popup);
    wait(0.6);
    return true;
  }
  // Objects made from a template are found under the template's name with "(Clone)" added.
  bool dismiss(const std::string& name) { return dismiss(find(name + "(Clone)")); }

  static bool mapIsLive() { return labMapScreen()->get<s_menu>()->live(); }

 private:
  TemporaryFolder standIns_;
};

TEST_F(MenuHub, TheCountersShowTheBalances) {
  launchToMap();
  const ObjectRef energy = sceneObject("menu/btn_energy");
  s_mainCamera::Coins = 12345.6f;
  s_mainCamera::energy = 2;
  menuHub()->update_Data();
  // The coins are rounded, not cut: 12345.6 shows as 12,346. The "0" is the gem balance.
  run("expect text \"12,346\" \n expect text \"0\" \n expect text \"2\"");
  EXPECT_NE(energy->sprite()->color, kWhite);
  EXPECT_EQ(energy->child("plus_energy")->sprite()->imageName(), "add-btn-1");

  // The counter climbs from 2 by way of 3 and ends at 5, so the argument acts as the new balance
  // here; added to the old one it would give 7.
  menuHub()->EnerygPlusAnimation(5);
  run("expect text \"3\" \n wait 1 \n expect text \"5\" \n expect pref TotalEnergy 5");
  run("expect no object coin_collect");
  EXPECT_EQ(energy->sprite()->color, kWhite);

  // Energy above the limit is cut back to 10, and at that limit the plus button has its other
  // picture.
  s_mainCamera::energy = 12;
  menuHub()->update_Data();
  EXPECT_EQ(s_mainCamera::energy, 10);
  EXPECT_EQ(energy->child("plus_energy")->sprite()->imageName(), "add-btn");
}

TEST_F(MenuHub, ATapThatOpensNothingReleasesTheLock) {
  launchToMap();
  // Half-formed names such as "episod" and "level_", which carry no number, are among these, and
  // must leave neither the lock nor the popup flag set.
  for (const char* name : {"btn_fbmail", "episod", "level_", "btn_energy", "banner1", "btn_rateMain"}) {
    click(name);
    EXPECT_EQ(s_menu_scroll::do_click, 0) << name;
    EXPECT_FALSE(s_menu_scroll::pop_up_Flag) << name;
  }
  // Counted over all six taps together.
  EXPECT_THAT(device().links().opened, testing::SizeIs(1));
  EXPECT_EQ(prefs::DoneReview.get(), 1);
}

TEST_F(MenuHub, RatingNeedsAConnection) {
  launchToMap();
  device().network().online = false;
  click("btn_rateMain");
  EXPECT_TRUE(findFirst<s_connectionError>());
  // Offline, the review does not count as done, so the player can still be asked.
  EXPECT_EQ(prefs::DoneReview.get(), 0);
}

TEST_F(MenuHub, OnlyTheNextLabFromTheThirdOnIsOfferedForAPass) {
  launchToMap();
  const struct {
    int lab, reached;
    const char* popup;
  } cases[] = {{3, 40, "labPass_pop_up_New"},
               {3, 55, "labPass_pop_up_New"},
               {2, 20, "alertPopup"},
               {5, 60, "alertPopup"}};
  // Lab n follows level (n - 1) * 20. Lab 3 is next at 40 and still at 55, so the pass is offered.
  // Lab 2 is next at 20 but comes before the third, and at 60 the next is lab 4, so lab 5 is too
  // far off; both get the plain alert.
  for (const auto& [lab, reached, popup] : cases) {
    prefs::last_level_reached.set(reached);
    click(fmt::format("episod_{}", lab));
    EXPECT_TRUE(dismiss(popup)) << lab << " at " << reached;
  }

  // The reached level is still 60 from the last case, which leaves lab 8 locked.
  click("episod_8");
  run("expect text containing \"This Lab is Locked\" \n tap btn_ok \n wait 1.2 \n expect no object "
      "alertPopup");
  EXPECT_EQ(s_menu_scroll::do_click, 0);
}

TEST_F(MenuHub, TheSeasonalLabOpensFreeAfterTheLastLevel) {
  launchToMap();
  click("episod_0");
  EXPECT_EQ(findFirst<LabUnlock>()->halloweenPopUp, "clicked");
  dismiss("authorizePopUp");

  // 160 is the last level of the eighth lab. The same tap that asked for authorization before now
  // opens the lab and goes straight to its levels.
  prefs::last_unlocked_level.set(160);
  click("episod_0");
  EXPECT_TRUE(isLabOpen(kSeasonalLab));
  EXPECT_TRUE(inSeasonalLab());
  EXPECT_TRUE(levelGridScreen()->active());
}

TEST_F(MenuHub, TheRoadFromTheMapToALevelAndBack) {
  launchToMap();
  prefs::episod_status[3].set(1);
  click("episod_3");
  EXPECT_FALSE(labMapScreen()->active());
  EXPECT_EQ(prefs::active_episod.get(), 3);
  // Lab 3 covers levels 41 to 60.
  s_level_lock::level_end = 60;

  click("level_9", "lock-level");
  run("expect text containing \"This Level is Locked\"");
  dismiss("alertPopup");

  // Without energy the tap on an open level ends in the energy popup, yet the level is already
  // chosen: slot 8 of lab 3 is 2 * 20 + 8 = 48.
  s_mainCamera::energy = 0;
  click("level_8");
  EXPECT_TRUE(dismiss("energy_pop_up"));
  EXPECT_EQ(currentLevel(), 48);

  click("btn_back_level");
  EXPECT_TRUE(mapIsLive());
  EXPECT_FALSE(levelGridScreen()->active());
  EXPECT_EQ(s_menu_scroll::do_click, 0);

  click("episod_3");
  s_level_lock::level_end = 60;
  s_mainCamera::energy = 1;
  // Put in the place where the hub looks for the power screen, so that its check for new powers
  // can be counted.
  const auto powers = createObject("power_screen", sceneObject("menu"))->add<Listener>();
  click("level_7");
  EXPECT_EQ(currentLevel(), 47);
  EXPECT_EQ(powers->unlockChecks, 1);
  click("btn_back_level");
  EXPECT_TRUE(levelGridScreen()->active()) << "the power screen is still open";
}

// And the time its page slides in in, which the one who sent the player gives.
TEST_F(MenuHub, EachWayIntoTheShopAsksForItsPage) {
  launchToMap();
  // The shop's own behaviours go first, so that the listener alone answers and nothing else reacts
  // to the opening.
  for (const auto& shop : shopContainer()->getAll<Behaviour>()) destroy(shop);
  const auto shop = shopContainer()->add<Listener>();
  click("btn_gems");
  EXPECT_EQ(shop->page, 2);
  EXPECT_EQ(shop->time, kOpenOrdinary);
  run("expect pref gemsIAPLocation \"Main Menu\" \n expect no pref coinIAPLocation");
  struct Way {
    const char* message;
    int page;
    float time;
  };
  // The time sent along is kStacked for each message, but BuyPower opens with the ordinary time
  // all the same.
  for (const Way& way :
       {Way{"OutOfCoins", 3, kStacked}, {"OutOfGems", 4, kStacked}, {"BuyPower", 2, kOpenOrdinary}}) {
    SCOPED_TRACE(way.message);
    send(mainCamera(), way.message, kStacked);
    // Closed before the wait, so that the active container below can only be the hub's doing.
    shopContainer()->setActive(false);
    wait(0.6);
    EXPECT_EQ(shop->page, way.page);
    EXPECT_EQ(shop->time, way.time);
    EXPECT_TRUE(shopContainer()->active());
  }
}

TEST_F(MenuHub, TheNextLabIsAnnouncedOnlyFromTheLastLevelBeforeIt) {
  launchToMap();
  // 40 is the end of lab 2, so lab 3 is announced. At 45, inside lab 3, the same message must
  // instead bring back the map and drop the backdrop and the popup flag that the first
  // announcement left.
  prefs::last_level_reached.set(40);
  send(mainCamera(), "unlockNewEpisod");
  wait(1);
  EXPECT_TRUE(find("episodUnlocked(Clone)"));
  EXPECT_EQ(fbModule::currentLockedLab, 3);
  EXPECT_FALSE(mapIsLive());

  prefs::last_level_reached.set(45);
  send(mainCamera(), "unlockNewEpisod");
  EXPECT_TRUE(mapIsLive());
  EXPECT_FALSE(backdrop()->active());
  EXPECT_FALSE(s_menu_scroll::pop_up_Flag);
}

TEST_F(MenuHub, AnUnlockLeftOverFromTheLastRunIsAnnouncedAtTheStart) {
  // Level 21 is the first of lab 2, and episodToUnlock still names that lab; both have to be
  // stored before the launch that reads them.
  progress(21);
  prefs::episodToUnlock.set(2);
  run("launch \n wait for episodUnlocked");
  EXPECT_FALSE(mapIsLive());
}

TEST_F(MenuHub, TheSignInRewardIsPaidOnce) {
  launchToMap();
  for (int signIn = 0; signIn < 2; ++signIn) {
    // Set again before each message, so that the second sign-in takes the same route and still
    // pays nothing: the balances stay at one reward of 30 coins and 2 gems.
    ShopDetails_Weapon::last_Screen = ShopRoute::GamesSignIn;
    send(mainCamera(), "GoogleServicesStuff", 1);
  }
  EXPECT_EQ(prefs::TotalCoins.get(), 30);
  EXPECT_EQ(prefs::TotalGems.get(), 2);

  // Now without naming the route first: the message leads to the loading notice.
  send(mainCamera(), "GoogleServicesStuff", 1);
  run("expect text \"Loading...\"");
}

}  // namespace
}  // namespace game
