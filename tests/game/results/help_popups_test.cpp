/*
 * Opens the popups that help a player along over a level that stays undecided, answers them by
 * button or back key, and checks what play, energy and the next screen look like afterwards. Most
 * tests call buildLevel first and then present, which stops play and locks the cannon as the game
 * would, so that a popup has something to give back. The power screen is replaced by a probe that
 * counts requests to open. Popups, counters and balances are largely static state, so loops over
 * several cases set it anew for each round.
 */
#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/free_refill.h"
#include "game/menus/lab_map_scroll.h"
#include "game/play/level_freeze.h"
#include "game/play/zombie.h"
#include "game/results/energy_refilled.h"
#include "game/results/less_gore_hint.h"
#include "game/results/level_failed.h"
#include "game/results/second_chance.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/alert.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"
#include "support/level_test.h"

using namespace game;

namespace {

// Stands in for the screen where boosts are chosen, and counts how often it was asked to open.
class PowerScreenProbe : public Behaviour {
 public:
  // Static, so a test can read the count without holding the probe, and it carries on over several
  // openings until it is set to 0.
  static inline int opened = 0;
  PowerScreenProbe() {
    listen("checkForPowerUnlock", [] { ++opened; });
  }
};
REGISTER_COMPONENT(PowerScreenProbe);

std::string textOf(std::string_view path) { return find(path)->text()->value(); }

}  // namespace

class HelpPopups : public LevelTest {
 protected:
  // A saw out of the first shot's way, so that the level stays undecided.
  void buildLevel() {
    // Must come before anything opens the power screen, since the template is replaced and not a
    // screen that already exists.
    replaceResource("templates/power_screen", "<Object><PowerScreenProbe/></Object>");
    build({{"p_Saw", {5.5f, 3, -2}}}, 10);
  }
  // As an opener would: play stops under it.
  ObjectRef present(std::string_view path) { return present(instantiate(path)); }
  // The closing wait lets the popup arrive, so that the taps that follow meet its buttons at rest.
  ObjectRef present(ObjectRef popup) {
    scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
    lockCannon();
    openPopup(popup, kStacked);
    wait(1);
    return popup;
  }
  // A popup counts as open just when it stands at x 0. One that has moved aside counts as closed
  // even if its object still exists.
  static bool isOpen(std::string_view name) {
    const ObjectRef popup = find(name);
    return popup && popup->position().x == 0;
  }
};

// Made without present, so the times run from the moment of creation. The figure turns from 5 to 4
// between 1.4 and 1.6 s, which leaves 5.6 s for it to reach 0. Running out must not answer for the
// player: 3 s later the popup is still there.
TEST_F(HelpPopups, SecondChanceCountsDownToZeroAndWaitsThere) {
  buildLevel();
  instantiate("prefab/secondChance");
  wait(1.4);
  EXPECT_EQ(textOf("countDownText"), "5");
  wait(0.2);
  EXPECT_EQ(textOf("countDownText"), "4");
  wait(4);
  EXPECT_EQ(textOf("countDownText"), "0");
  wait(3);
  EXPECT_EQ(textOf("countDownText"), "0");
  EXPECT_TRUE(find("secondChance(Clone)"));
}

TEST_F(HelpPopups, SecondChanceGoesOnWithThePack) {
  buildLevel();
  // An odd size, so that the 7 found in ZPUSED can only have come from this pack.
  prefs::ZombiePack.set(7);
  present("prefab/secondChance");
  run("tap btn_yes \n wait 1.5");
  EXPECT_FALSE(isOpen("secondChance(Clone)"));
  EXPECT_EQ(scr_CannonMove::ZPUSED, 7);
  EXPECT_EQ(scr_CannonMove::allowTouch, 1);
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
  EXPECT_EQ(find("btnzombiePack")->sprite()->imageName(), "zombie-pack-button-active");
  // Play goes on: the cannon fires.
  run("shoot 0 0 \n wait 0.5");
  EXPECT_TRUE(findFirst<scr_Zombi>());
}

// Giving up by its button or by the back key ends in one loss panel, which a late kill cannot undo.
TEST_F(HelpPopups, SecondChanceGivesUpToOneLossPanel) {
  // With this at 3 the hints count as seen, and none comes up in place of the loss panel.
  IntPreference{"LevalFailInst"}.set(3);
  buildLevel();
  for (const std::string_view answer : {"tap btn_no", "back"}) {
    SCOPED_TRACE(answer);
    scr_MC_Play::newScore = 750;
    present("prefab/secondChance");
    run(answer);
    run("wait 4");
    EXPECT_EQ(findAll<s_level_failed>().size(), 1u);
    EXPECT_TRUE(scr_MC_Play::levelLost());
    EXPECT_EQ(textOf("score_image/score"), "750");
    run("tap close_btn \n wait 2");
    EXPECT_TRUE(findAll<s_level_failed>().empty());
    // The level just given up is lost for good, so the next answer needs a fresh one.
    buildLevel();
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(HelpPopups, SecondChanceWithoutAVideoTakesTapsAgain) {
  buildLevel();
  prefs::ZombiePack.set(3);
  // With no video to show, the popup must stay open and give its buttons back. The later tap on
  // btn_yes would do nothing if the failed try had left them locked.
  device().ads().video = platform::ScriptedAds::Video::None;
  present("prefab/secondChance");
  run("tap btn_video \n wait 1");
  EXPECT_TRUE(find("menu/NovideoAvailable"));
  EXPECT_TRUE(isOpen("secondChance(Clone)"));
  run("tap btn_yes \n wait 1.5");
  EXPECT_FALSE(isOpen("secondChance(Clone)"));
  EXPECT_EQ(scr_CannonMove::ZPUSED, 3);
}

TEST_F(HelpPopups, SecondChanceVideoGivesPlayBack) {
  buildLevel();
  present("prefab/secondChance");
  run("tap btn_video \n wait 2");
  EXPECT_FALSE(isOpen("secondChance(Clone)"));
  // The cannon shows the rescue's gifts first, and then takes taps.
  EXPECT_TRUE(find("NewVideoAnimation(Clone)"));
  // The gifts hold the cannon for a while, so this waits up to 6 s for it and goes on as soon as
  // it takes taps.
  EXPECT_TRUE(player().waitUntil([] { return scr_CannonMove::allowTouch == 1; }, 6));
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
}

TEST_F(HelpPopups, ExtraChanceGivesTenZombiesAndTheCannonBack) {
  buildLevel();
  // The supply is set to ten and not raised by ten: with 3 left the result is still 10, not 13.
  for (const int left : {0, 3}) {
    SCOPED_TRACE(left);
    scr_CannonMove::TotalZombies = left;
    present("prefab/extraChancePopUp");
    EXPECT_EQ(textOf("extraChancePopUp(Clone)/title_text"), "Extra Chance");
    run(left == 0 ? "tap btn_ok" : "back");
    run("wait 1.5");
    EXPECT_FALSE(isOpen("extraChancePopUp(Clone)"));
    EXPECT_EQ(scr_CannonMove::TotalZombies, 10);
    EXPECT_EQ(textOf("zombieCount"), "10");
  }
  // A shot that takes the supply from 10 to 9 shows that the cannon itself is free again, and not
  // just the label renewed.
  run("shoot 0 0 \n wait 0.5");
  EXPECT_EQ(scr_CannonMove::TotalZombies, 9);
}

TEST_F(HelpPopups, EffortFillsAndStoresTheEnergyAndOpensThePowerScreen) {
  buildLevel();
  for (const std::string_view answer : {"tap btn_ok", "back"}) {
    SCOPED_TRACE(answer);
    // Taking away the whole balance leaves 0, so a full one afterwards must come from the popup.
    changeBalance(Currency::Energy, -s_mainCamera::energy);
    PowerScreenProbe::opened = 0;
    present("prefab/effortPopUp");
    run(answer);
    run("wait 1.5");
    EXPECT_EQ(s_mainCamera::energy, s_mainCamera::FullEnergy);
    // The balance in memory and the stored one are checked apart, since a refill that was not
    // stored would be lost at the next launch.
    EXPECT_EQ(prefs::TotalEnergy.get(), s_mainCamera::FullEnergy);
    EXPECT_EQ(PowerScreenProbe::opened, 1);
    EXPECT_FALSE(isOpen("effortPopUp(Clone)"));
    // The level behind it is gone, for the power screen to begin anew.
    EXPECT_FALSE(find("p_Saw(Clone)"));
    // Closed here so that the next round does not find this round's screen.
    closePopup(find("power_screen"));
    wait(1);
    buildLevel();
  }
}

TEST_F(HelpPopups, LessGoreHintPicturesThePauseButtonAndLeadsOn) {
  buildLevel();
  // Opened directly, without present, so play is not marked as paused under it.
  const auto hint = openAlert<s_lessgorePopup>(kStacked);
  wait(1);
  EXPECT_EQ(textOf("alertPopup(Clone)/title_text"), "Want More Blood & Gore?");
  const ObjectRef picture = hint->object()->child("pauseImage");
  EXPECT_EQ(picture->sprite()->imageName(), "pause");
  EXPECT_EQ(picture->childCount(), 0);
  run("tap btn_ok \n wait 0.3 \n tap btn_ok \n wait 1.5");
  EXPECT_EQ(PowerScreenProbe::opened, 1);
  EXPECT_FALSE(isOpen("alertPopup(Clone)"));
}

TEST_F(HelpPopups, LessGoreHintFitsOnlyBeforeLevelThirteenWithLessGoreAndEnergy) {
  buildLevel();
  struct Case {
    int nextLevel;
    int blood;
    int energy;
    bool fits;
  };
  // The first case meets every condition, and each of the others breaks one: gore setting, level,
  // energy. The level bound includes 13 itself.
  for (const Case& each :
       {Case{13, 1, 1, true}, Case{13, 0, 5, false}, Case{14, 1, 5, false}, Case{13, 1, 0, false}}) {
    prefs::BloodStatus.set(each.blood);
    // The balance is moved by the difference: from 1 to 5 it changes by 4.
    changeBalance(Currency::Energy, each.energy - s_mainCamera::energy);
    EXPECT_EQ(lessGoreHintFits(each.nextLevel), each.fits) << each.nextLevel << " " << each.blood;
  }
}

// The paid refill's note goes back where the refill was asked for.
TEST_F(HelpPopups, EnergyRefilledReturnsToTheAsker) {
  buildLevel();
  struct Case {
    ShopRoute asker;
    int powerScreens;
    int menuClick;
  };
  // The loss panel is followed by the power screen, no asker by nothing but a menu click of 0, and
  // the energy shop by a click of 2 without a new screen.
  for (const Case& each : {Case{ShopRoute::LevelFailed, 1, 1}, Case{ShopRoute::None, 0, 0},
                           Case{ShopRoute::PowerScreenEnergy, 0, 2}}) {
    SCOPED_TRACE(storedName(each.asker));
    s_energy_pop_up::lastScreen = each.asker;
    PowerScreenProbe::opened = 0;
    // Starts at 1, so the cases that expect 0 or 2 show that closing the note wrote it.
    s_menu_scroll::do_click = 1;
    present(createRefilledNote<k_ExcellentScript>()->object());
    EXPECT_EQ(textOf("txtHeading"), "Energy Refilled");
    // The second answer comes 0.1 s after the first, while the note is on its way out. The asker
    // must be returned to once, so a power screen count of 2 would fail.
    run("tap btn_ok \n wait 0.1 \n tap btnClose \n wait 1.5");
    EXPECT_FALSE(isOpen("ReloadFreeEnergy(Clone)"));
    EXPECT_EQ(PowerScreenProbe::opened, each.powerScreens);
    EXPECT_EQ(s_menu_scroll::do_click, each.menuClick);
    if (const ObjectRef screen = find("power_screen")) closePopup(screen);
    wait(1);
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(HelpPopups, FreeRefillNoteLeavesEnergyFullAndStored) {
  buildLevel();
  k_ReloadFreeEnergyScript::lastScreen = ShopRoute::MainScreen;
  present(createRefilledNote<s_excellentAfterfirstreload>()->object());
  // Spent while the note is already up, so a full balance at the end proves that closing it fills
  // the energy, whatever opening it did.
  changeBalance(Currency::Energy, -4);
  run("back \n wait 1.5");
  EXPECT_EQ(s_mainCamera::energy, s_mainCamera::FullEnergy);
  EXPECT_EQ(prefs::TotalEnergy.get(), s_mainCamera::FullEnergy);
  EXPECT_EQ(prefs::ReloadEnergy.get(), "reloaded");
  EXPECT_FALSE(isOpen("ReloadFreeEnergy(Clone)"));
}
