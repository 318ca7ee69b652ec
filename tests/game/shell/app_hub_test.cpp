/*
 * Launches the game, sends it away and brings it back, and checks what happens around play:
 * consent, scene loading, the energy clock, goals, sessions, review requests, the pause menu and
 * reminders. Absences are made by moving the device clock or the saved time stamp, and the next
 * resume or tick lets the game catch up. Much of the state is static or kept in preferences, so
 * the tests set it directly, and the order of pause, change and tick decides what the game sees.
 */
#include "game/shell/app_hub.h"

#include "engine/resources/resources.h"
#include "game/menus/lab_map_scroll.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/services/consent_keeper.h"
#include "game/services/notifications.h"
#include "game/shell/database_setup.h"
#include "game/shell/prefs.h"
#include "game/shell/screen_fitting.h"
#include "game/shell/time_stamps.h"
#include "game/shell/wallet.h"
#include "platform/fatal.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

class AppHub : public GameTest {
 protected:
  // The clock moves between pause and resume, so the seconds count as time away and no frames are
  // played for them.
  void leaveFor(int seconds) { run(fmt::format("pause \n clock +{} \n resume", seconds)); }
  int sessions() { return device().preferences().getInt("sessionCount"); }

  // An empty object in place of a popup that the test only needs to see opened.
  void standIn(const std::string& templatePath) {
    // The file takes the path under which the game looks up the popup's template, so the mounted
    // folder supplies it.
    standIns_.write("templates/" + templatePath + ".xml", "<Object/>");
    resources::mount(standIns_.path());
  }

 private:
  // A member, so that the mounted files exist for as long as the test runs.
  TemporaryFolder standIns_;
};

TEST_F(AppHub, APlayerInEuropeChoosesAboutAdsBeforeTheGameLoads) {
  standIn("prefab/GDPR/GDPR_Personalized");
  standIn("prefab/GDPR/GDPR_TermsPrivacy");
  run(R"(device country de
         launch
         tap btn_TP
         wait 5
         expect object GDPR_TermsPrivacy
         expect no pref NewGDPRPrivacy
         tap btn_Accept
         wait 5
         expect object GDPR_Personalized
         expect no object menu)");
  // Sent twice on purpose: a second event must not load the game again, which would leave two
  // s_mainCamera objects.
  GDPRController::onStartGamePlayEvent();
  GDPRController::onStartGamePlayEvent();
  run("wait for map");
  EXPECT_EQ(findAll<s_mainCamera>().size(), 1u);
}

TEST_F(AppHub, TheBackgroundIsHandedOverWhoeverRemovesTheLoadScreen) {
  progress(1);
  run("launch \n wait for btn_coins \n wait 1");
  // The load screen is removed from outside here, and the background must still reach bg_box and
  // the curtain still go.
  destroy(find("loadScreen"));
  run("wait 0.5 \n expect object bg_box/BG \n expect no object curtain");
}

TEST_F(AppHub, ReloadingTheFirstSceneRunsTheStartUpAgain) {
  launchToMap();
  // The balance of 7 has to show up again after the reload, which proves that it was carried over.
  earn(Currency::Gems, 7);
  replaceScenes("LoadScreen");
  run("wait for loadScreen \n wait for map \n expect text \"7\"");
  EXPECT_EQ(findAll<s_mainCamera>().size(), 1u);
}

// Nothing of it can be read: it is kept whole beside a new one, and the player's balances stand.
TEST_F(AppHub, ADamagedDatabaseIsSetAsideWholeAndTheRunGoesOn) {
  // These 11 bytes are the size expected of the file set aside. The coins are held in preferences,
  // so they outlast the database.
  dataFolder().write(std::string(kDatabaseFile), "no database");
  prefs::LoadBefore.set("true");
  prefs::TotalCoins.set(900);
  launchToMap();
  EXPECT_FALSE(platform::gaveUp());
  EXPECT_EQ(std::filesystem::file_size(dataFolder().path() / "newData.db.damaged"), 11u);
  EXPECT_EQ(s_mainCamera::Coins, 900);
  EXPECT_EQ(prefs::TotalCoins.get(), 900);
}

TEST_F(AppHub, PositionsSpreadWithAWideScreen) {
  launchToMap();
  const ObjectRef spread = createObject("spread");
  spread->setPosition({6, 2, -1});
  spread->add<PixelSetter>();
  wait(0.1);
  // The x of 6 is stretched by about 1.185, which gives 7.111.
  EXPECT_NEAR(spread->position().x, 7.111f, 0.001f);
  const Vec3 corner = PixelManager::ScreenToWorldPoint({0, 0});
  EXPECT_NEAR(corner.x, -9.1556f, 0.001f);
  EXPECT_NEAR(corner.y, -5, 0.001f);
}

// The map's buttons stand spread the moment the map takes taps, rather than jump outward a moment later.
TEST_F(AppHub, TheMapIsSpreadBeforeItIsSeen) {
  launchToMap();
  EXPECT_NEAR(find("main_screen/btn_settings")->position().x, 8, 0.01f);
}

TEST_F(AppHub, TheEnergyClockCatchesUp) {
  launchToMap();
  // A period lasts 720 seconds and energy stops at 10. Away for 1500.5 seconds, 7 gains 2 for 1440
  // seconds, and the 60 whole seconds left over leave 660 to the next. A clock set back by an hour
  // gains nothing and starts a full period. The last case is over 3 billion seconds, more than a
  // 32-bit int holds.
  const struct {
    int energy;
    Instant::duration away;
    int energyAfter;
    float secondsToNext;
  } cases[] = {{7, 1500500ms, 9, 660}, {9, 10h, 10, 720}, {5, 719500ms, 5, 1},
               {5, 100700ms, 5, 620},  {5, -1h, 5, 720},  {0, 876000h, 10, 720}};
  for (const auto& [energy, away, energyAfter, secondsToNext] : cases) {
    s_mainCamera::energy = energy;
    run("pause \n resume");
    // Set after the resume and before the tick, so that the tick catches up from this moment and
    // not from the real pause.
    prefs::LocalTime.set(dateStamp(deviceNow() - away));
    player().tick();
    EXPECT_EQ(prefs::TotalEnergy.get(), energyAfter) << away.count();
    EXPECT_EQ(s_mainCamera::StartTime, secondsToNext) << away.count();
  }
}

// The stamp is the moment of the catch-up, so a second absence forgets the part of a period run while away.
TEST_F(AppHub, ACatchUpStampsItsOwnMoment) {
  launchToMap();
  s_mainCamera::energy = 5;
  run("pause \n resume");
  prefs::LocalTime.set(dateStamp(deviceNow() - 1500s));
  player().tick();
  // 1500 seconds give 2 energy and leave 60 of the next period: 720 - 60 = 660.
  ASSERT_EQ(s_mainCamera::StartTime, 660);
  const auto stamped = parseDateStamp(prefs::LocalTime.get());
  ASSERT_TRUE(stamped.has_value());
  EXPECT_NEAR(secondsSince(*stamped), 0, 1);

  leaveFor(600);
  player().tick();
  EXPECT_EQ(s_mainCamera::energy, 7);
  // 720 - 600 = 120. Had the 60 seconds run before been kept, 60 would be left.
  EXPECT_EQ(s_mainCamera::StartTime, 120);
  leaveFor(100);
  player().tick();
  EXPECT_EQ(s_mainCamera::energy, 7);
  // No period ended in the 600 seconds, so the next 100 count on from them: 720 - 700 = 20, where
  // a fresh period would show 620.
  EXPECT_EQ(s_mainCamera::StartTime, 20);
}

TEST_F(AppHub, NoOrderOfPausesAndResumesStartsASecondClock) {
  launchToMap();
  spend(Currency::Energy, 5);
  // This call, the resumes, the resume without a pause and the message below could each start the
  // clock once more.
  s_mainCamera::ReadSavedTime();
  run("pause \n resume \n pause \n resume");
  world().resume();
  send(mainCamera(), "setServerTime");
  // One clock takes 100 seconds off 720 and leaves 620; two would leave about 520. The extra half
  // second keeps the check away from a tick of the clock.
  wait(100.5);
  EXPECT_EQ(s_mainCamera::StartTime, 620);
}

TEST_F(AppHub, GoalHooksCountAndTheirProgressSurvivesPauseThenQuit) {
  progress(12);
  sql("DELETE FROM goalInfo WHERE id > 4");
  // With priority equal to id, goals 1 to 4 fill slots 1 to 4 in that order, and a limit of 5000
  // keeps them from completing. Both coin goals then count the 300 spent, not the 500 earned.
  sql("UPDATE goalInfo SET priority = id, goalLimit = 5000, shortName = CASE id WHEN 1 THEN 'coinsSpend2000' "
      "WHEN 2 THEN 'coinsSpend10000' WHEN 3 THEN 'gemsSpend5' ELSE 'gameLoad15' END");
  launchToMap();
  earn(Currency::Coins, 500);
  spend(Currency::Coins, 300);
  spend(Currency::Gems, 4);
  run(R"(pause
         quit
         expect pref goalPrefs_1 300
         expect pref goalPrefs_2 300
         expect pref goalPrefs_3 4
         expect pref goalPrefs_4 1
         expect pref TotalCoins 200)");
}

TEST_F(AppHub, OnlyALongAbsenceFromTheLiveMenusIsANewSession) {
  progress(3);
  launchToMap();
  leaveFor(119);
  EXPECT_EQ(sessions(), 1);
  s_mainCamera::increase_count = 0;  // the second session is counted regardless
  leaveFor(120);
  EXPECT_EQ(sessions(), 2);

  s_mainCamera::increase_count = 0;
  // Neither this absence nor the next is counted: the first finds increase_count at 0, the second
  // a popup open. The one after them counts again.
  leaveFor(120);
  s_menu_scroll::pop_up_Flag = true;
  leaveFor(120);
  EXPECT_EQ(sessions(), 2);
  s_menu_scroll::pop_up_Flag = false;
  leaveFor(120);
  EXPECT_EQ(sessions(), 3);
}

TEST_F(AppHub, AReviewIsAskedForOnSchedule) {
  standIn("prefab/review_Game");
  launchToMap();
  std::vector<int> asked;
  while (sessions() < 75) {
    // Sessions 51 to 70 run offline, and the later ones online with DoneReview set; neither
    // stretch may ask.
    if (sessions() == 50) run("device offline");
    if (sessions() == 70) run("device online \n pref DoneReview int 1");
    leaveFor(120);
    wait(0.6);
    if (const ObjectRef review = find("review_Game(Clone)")) {
      asked.push_back(sessions());
      destroy(review);
      // The popup was destroyed, not closed, so the menu is released here. Absences under a popup
      // start no session, and the loop needs new sessions to end.
      s_menu_scroll::release();
    }
  }
  EXPECT_THAT(asked, testing::ElementsAre(3, 9, 25, 30, 45));
}

TEST_F(AppHub, LeavingALevelUnderWayOpensOnePauseMenu) {
  standIn("prefab/pause");
  launchToMap();
  scr_MC_Play::game_mode = scr_MC_Play::kInLevel;
  scr_CannonMove::TotalZombies = 3;
  const auto menus = [] { return playtest::findObjects("pause(Clone)").size(); };

  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  // A level already won needs no pause menu, though the player leaves it while it is running.
  scr_MC_Play::markWon();
  run("pause \n resume");
  EXPECT_EQ(menus(), 0u);

  scr_MC_Play::Pause_active = scr_MC_Play::kUnderLesson;
  scr_MC_Play::clearOutcome();
  for (int i = 0; i < 2; ++i) scr_MC_Play::countTarget();
  // The second pause finds the menu already open and must not add another.
  run("pause \n resume \n pause");
  EXPECT_EQ(menus(), 1u);
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kPausedOverLesson);
}

TEST_F(AppHub, RemindersArePendingOnlyWhileThePlayerIsAway) {
  launchToMap();
  run("pause");
  EXPECT_EQ(device().reminders().pending().size(), 4u);
  run("resume \n wait 2.1");
  EXPECT_TRUE(device().reminders().pending().empty());

  s_mainCamera::energy = 7;
  s_mainCamera::StartTime = 300;
  run("pause \n quit");
  const auto pending = device().reminders().pending();
  ASSERT_EQ(pending.size(), 5u);
  // From 7 to 10 energy takes the 300 seconds left and two full periods: 300 + 2 * 720 = 1740.
  EXPECT_EQ(pending[0].due - deviceNow(), 1740s);
  EXPECT_EQ(pending[0].data, "ENERGY|1|ENERGY");
  EXPECT_EQ(pending[1].data, "GENERAL|50|Coins");
}

TEST_F(AppHub, RemindersWaitForTheMorning) {
  // In minutes from noon.
  const std::pair<int, int> shifts[] = {{539, 539}, {540, 1260}, {675, 1275}, {905, 1265}, {1260, 1260}};
  // From 21:00 a reminder moves to the hour of nine in the morning and keeps its minutes: 675 is
  // 23:15 and becomes 1275, 09:15. 20:59 and 09:00 stay as they are.
  for (const auto& [wanted, due] : shifts) EXPECT_EQ(NotificationController::setTime(wanted * 60), due * 60);
  // With true it moves back into the evening instead, from 22:10 to 20:10. The old controller
  // moves 23:15 to 07:15.
  EXPECT_EQ(NotificationController::setTime(610 * 60, true), 490 * 60);
  EXPECT_EQ(NotificationControllerOld::setTime(675 * 60), 1155 * 60);
}

}  // namespace
}  // namespace game
