/*
 * Follows a level from its last kill to the result panel: the scores, the bonus phase and its
 * skipping, and what the pause menu and the back key do meanwhile. Spies replace the result panel
 * and, in win(), the cannon; they note the messages they receive, so the order and number of the
 * controller's steps can be read from one list. Other tests fire a real shot into a saw to cover
 * the whole way.
 */
#include "engine/audio/audio_system.h"
#include "game/contraptions/saw.h"
#include "game/play/game_play_object.h"
#include "game/shell/app_hub.h"

#include "support/level_test.h"

namespace game {
namespace {

using namespace testing;

// Counts the messages that the controller sends to its neighbours.
class ControllerSpy : public Behaviour {
 public:
  // Static, because the spies go away with their level while the tests still read what they heard.
  static inline std::vector<std::string> heard;

  ControllerSpy() {
    for (const char* message : {"init_levelComplete", "bonusZombieAnimation1", "bonusZombieAnimation2"}) {
      listen(message, [message] { heard.emplace_back(message); });
    }
  }
};

// The replaced panel template names the spy as an element, so it must be known by name to be
// created from there.
REGISTER_COMPONENT(ControllerSpy);

class LevelController : public LevelTest {
 protected:
  LevelController() {
    replaceResource("templates/level_completed", "<Object><ControllerSpy/></Object>");
    replaceResource("templates/prefab/pause", R"(<Object extends="ui/popup"/>)");
  }

  // Two weapons take the last targets together. A spy stands in for the cannon, which would play a show.
  void win(int level, int zombiesLeft) {
    buildWithSpareTarget({}, level);
    // The real cannon gives up its name, so that messages meant for p_Cannon reach the spy. The
    // list is emptied only after the build, and beforeWin_ runs last, so its settings are not
    // overwritten by the build or by the zombie count.
    find("p_Cannon(Clone)")->setName("cannon");
    const ObjectRef spy = createObject("p_Cannon");
    spy->add<GamePlayObject>();
    spy->add<ControllerSpy>();
    ControllerSpy::heard.clear();
    scr_CannonMove::TotalZombies = zombiesLeft;
    beforeWin_();
    scr_MC_Play::completeLevel();
    scr_MC_Play::completeLevel();
  }

  static int panelsOpened() { return std::ranges::count(ControllerSpy::heard, "init_levelComplete"); }

  std::function<void()> beforeWin_ = [] {};
};

TEST_F(LevelController, AShotIntoTheOnlySawWinsTheLevel) {
  const Objects level{{"p_Saw", {1, 0, -2}}, {"p_Platform_2", {6, -4, -2}}, {"p_Platform_2", {6, 3, -2}}};
  for (int attempt = 0; attempt < 2; ++attempt) {  // nothing of the first may count in the second
    build(level);
    s_mainCamera::mlist_zombie[kPlainLevel - 1].zombieCount = 1;
    shoot({1, 0});
    run("wait for won");
    // One zombie is the level's par, so 11 of the 12 count 3000 each in the reference. The score
    // below holds a bonus of 11 * 4100 for the zombies left; what remains is the kill itself.
    EXPECT_EQ(scr_MC_Play::maxScore, 1500 + 11 * 3000 + 25);
    EXPECT_THAT(scr_MC_Play::newScore - 11 * 4100, AnyOf(750, 1500));
    EXPECT_EQ(find("Targets")->text()->value(), "0");
    EXPECT_EQ(panelsOpened(), attempt + 1);
  }
}

// The end runs on the controller: the weapon that made the last kill may be gone before the show is over.
TEST_F(LevelController, TheWinOutlivesTheWeaponThatMadeIt) {
  build({{"p_Saw", {1, 0, -2}}, {"p_Platform_2", {6, -4, -2}}, {"p_Platform_2", {6, 3, -2}}}, /*level=*/6);
  shoot({1, 0});
  ASSERT_TRUE(
      player().waitUntil([] { return scr_MC_Play::level_complete_called == scr_MC_Play::kBonusPhase; }, 5));
  // The root goes during the bonus phase, when the panel is still to come. An end that ran on the
  // weapon would stop here and the panel would never open.
  destroy(findFirst<scr_Saw>()->owner().root());
  player().waitUntil([] { return panelsOpened() > 0; }, 15);
  EXPECT_EQ(panelsOpened(), 1);
  EXPECT_TRUE(scr_MC_Play::levelWon());
}

TEST_F(LevelController, SharedSoundsFallSilentOnceTheLevelIsDecided) {
  buildWithSpareTarget();
  scr_MC_Play::playCommonSounds(CommonSound::MildGirlScream, 1);
  scr_MC_Play::markWon();
  scr_MC_Play::playCommonSounds(CommonSound::MetalCollide, 1);
  // The last clip is still the scream, so the second sound, asked for after the win, was not
  // played.
  EXPECT_EQ(world().audio().recentClips().back(), "Zombie Scream/ZombieGirlKill-Gore");
}

TEST_F(LevelController, AddsTheReferenceScoreOnce) {
  struct Case {
    int par, allowed, obstacles, reference;
  };
  // The second row is (12 - 1) * 3000 + 1500 = 34500. As win() completes the level twice, a
  // reference added twice would show as double the value.
  for (const Case& row : {Case{3, 12, 5, 30825}, {1, 12, 1, 34500}, {4, 14, 8, 34650}}) {
    beforeWin_ = [&] {
      s_mainCamera::mlist_zombie[kPlainLevel - 1].zombieCount = row.par;
      scr_MC_Play::ALLOWED_ZOMBIE = row.allowed;
      scr_MC_Play::TOTALOBSTACLES = row.obstacles;
    };
    win(kPlainLevel, 8);
    EXPECT_EQ(scr_MC_Play::maxScore, row.reference);
  }
}

TEST_F(LevelController, PlaysTheBonusPhaseThatTheZombiesLeftEarn) {
  struct Case {
    int level, zombies;
    const char* show;
    double seconds;
    int bonus;
  };
  // Each of n zombies left brings 3000 + 100 * n: 8 * 3800 = 30400, 7 * 3700 = 25900 and 5 * 3500
  // = 17500. The bonus is paid with or without a show; level 5 has none, and level 6 has none when
  // no zombie is left.
  for (const Case& row : {Case{5, 8, nullptr, 0, 30400},
                          {6, 7, "bonusZombieAnimation1", 8.5, 25900},
                          {6, 5, "bonusZombieAnimation2", 2.5, 17500},
                          {6, 0, nullptr, 0, 0}}) {
    SCOPED_TRACE(row.zombies);
    win(row.level, row.zombies);
    const double start = gameTime();
    player().waitUntil([] { return panelsOpened() > 0; });
    EXPECT_NEAR(gameTime() - start, row.seconds, 0.02);
    // The show's message has to come before the panel's, so the first entry tells which way was
    // taken.
    EXPECT_EQ(ControllerSpy::heard.front(), row.show ? row.show : "init_levelComplete");
    EXPECT_EQ(scr_MC_Play::newScore, row.bonus);
  }

  // A level won by the skip power goes straight to the panel, though seven zombies are left.
  beforeWin_ = [] { scr_CannonMove::skip_power = power_state::kUsed; };
  win(30, 7);
  EXPECT_THAT(ControllerSpy::heard, ElementsAre("init_levelComplete"));
}

TEST_F(LevelController, ATapOrTheBackKeySkipsTheBonusPhaseAndIsHintedThreeTimes) {
  int hints = 0;
  for (const char* skip : {"tap 0 0", "back", "tap 0 0", "back"}) {
    win(6, 7);
    wait(3);
    // Adds one for each round that shows the hint. Four rounds give three, so the count of
    // showings lasts from level to level.
    hints += playtest::showsText("Tap To Continue");
    run(skip);
    EXPECT_EQ(panelsOpened(), 1);
    // By now 3 + 8 = 11 s have passed, more than the 8.5 s of the full show, so a show that had
    // gone on would have opened a second panel. The bonus is paid in full although it was cut
    // short.
    run("wait 8 \n tap 0 0 \n expect no object p_BonusTTC");
    EXPECT_EQ(panelsOpened(), 1);
    EXPECT_EQ(scr_MC_Play::newScore, 25900);
  }
  EXPECT_EQ(hints, 3);
}

TEST_F(LevelController, AWinUnderThePauseMenuWaitsForIt) {
  // Opens the pause menu just before the win, so the level is completed while the menu is up.
  beforeWin_ = [this] { run("back"); };
  win(kPlainLevel, 8);
  run("wait 1 \n tap 0 0 \n back");
  EXPECT_EQ(panelsOpened(), 0);
  destroy(find("pause(Clone)"));
  run("wait 0.1 \n tap 0 0");
  EXPECT_EQ(panelsOpened(), 1);
}

TEST_F(LevelController, TheBackKeyPausesOnlyWhileAShotCouldBeFired) {
  // Each of these alone must stop the back key, so each is tried on a fresh level.
  const std::function<void()> hindrances[] = {
      [] { scr_MC_Play::Pause_active = scr_MC_Play::kPaused; },
      [] { scr_MC_Play::markLost(); },
      [] { scr_CannonMove::allowTouch = 0; },
      [] { scr_CannonMove::TotalZombies = 0; },
  };
  for (const auto& hinder : hindrances) {
    buildWithSpareTarget();
    hinder();
    run("back \n expect no object pause(Clone)");
  }

  buildWithSpareTarget();
  scr_CannonMove::TOTALKILLEDZOMBIE = 41;
  // Pausing also stores the kill count, so that it is kept if the player leaves from the menu.
  run("back \n wait for pause(Clone) \n expect pref TotalKilledZombie 41");
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kPaused);
  EXPECT_EQ(scr_CannonMove::allowTouch, 0);
}

}  // namespace
}  // namespace game
