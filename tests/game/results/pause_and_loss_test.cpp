#include <fstream>

#include "game/contraptions/target_weapon.h"
#include "game/menus/settings_popup.h"
#include "game/play/zombie.h"
#include "game/powers/power_screen.h"
#include "game/results/level_failed.h"
#include "game/results/pause_menu.h"
#include "game/shell/app_hub.h"
#include "game/shell/preference.h"
#include "game/shell/prefs.h"
#include "game/ui/presenter.h"
#include "support/level_test.h"

using namespace game;
using engine::Vec2;

namespace {

// Above the free levels, so that a start costs energy.
constexpr int kPaidLevel = 10;

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

// Takes the place of the screen where boosts are chosen, and is dismissed as a Play would.
class PowerScreenStandIn : public Behaviour {
 public:
  PowerScreenStandIn() {
    listen("checkForPowerUnlock", [] {});
  }
};
REGISTER_COMPONENT(PowerScreenStandIn);

}  // namespace

class PauseAndLoss : public LevelTest {
 protected:
  // A box spike on a ledge that the first shot knocks off, and a saw out of reach.
  void buildLedge() {
    build({{"p_BoxSpike", {0, -2, -2}}, {"p_Platform_1", {-0.3f, -2.2f, -2}}, {"p_Saw", {5.5f, 3, -2}}},
          kPaidLevel);
  }
  static ObjectRef flyingZombie() {
    return findFirst<scr_Zombi>() ? findFirst<scr_Zombi>()->object() : ObjectRef();
  }
  static int lossPanels() { return static_cast<int>(findAll<s_level_failed>().size()); }
};

TEST_F(PauseAndLoss, ResumeSendsAFlyingZombieOnAsItWas) {
  buildLedge();
  run("shoot 5 2 \n wait 0.3");
  const ObjectRef zombie = flyingZombie();
  ASSERT_TRUE(zombie);
  const Vec2 velocity = zombie->body()->velocity();
  tap("pause");
  const engine::Vec3 place = zombie->position();
  wait(2);
  EXPECT_EQ(zombie->position(), place);
  // The settings' way back opens a second menu over the frozen level, which must keep the first velocity.
  instantiate("prefab/pause");
  wait(1);
  tap("btn_resume");
  wait(1);
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
  run("wait 0.1");
  EXPECT_NE(zombie->position(), place);
  EXPECT_LT(glm::length(zombie->body()->velocity() - velocity), glm::length(velocity) * 0.2f);
}

TEST_F(PauseAndLoss, LeavingBeforeTheFirstShotRefundsAndStores) {
  buildLedge();
  s_mainCamera::energy = 9;
  s_levelPower::totalCoins = 300;
  s_levelPower::totalGems = 5;
  const float coins = s_mainCamera::Coins;
  run("tap pause \n wait 1 \n tap btn_levels \n wait 1.5");
  EXPECT_EQ(s_mainCamera::energy, 10);
  EXPECT_EQ(prefs::TotalEnergy.get(), 10);
  EXPECT_EQ(prefs::TotalCoins.get(), coins + 300);
  EXPECT_EQ(prefs::coinsSpend.get(), -300);
  EXPECT_EQ(prefs::gemsSpend.get(), -5);
  EXPECT_FALSE(find("p_quit_confirm(Clone)"));
}

TEST_F(PauseAndLoss, AfterAShotTheGameAsksAndGivesNothingBack) {
  buildLedge();
  run("shoot 5 2 \n wait 3");
  s_mainCamera::energy = 9;
  s_levelPower::totalCoins = 300;
  run("tap pause \n wait 1 \n tap btn_levels \n wait 1");
  EXPECT_FALSE(find("pause(Clone)"));
  run("expect text containing \"Energy\" \n tap btn_no \n wait 1");
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
  run("tap pause \n wait 1 \n tap btn_levels \n wait 1 \n tap btn_yes \n wait 2");
  EXPECT_EQ(s_mainCamera::energy, 9);
  EXPECT_FALSE(inLevel());
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(PauseAndLoss, TheSwitchesKeepTheMenuUpAndTheGoreSwitchReachesTheWeapons) {
  const FloatPreference volume{"setVolume"}, slider{"setSliderPosition"};
  buildLedge();
  volume.set(0.6f);
  slider.set(8);
  prefs::BloodStatus.set(0);
  const Ref<AudioSource> saw = find("p_Saw(Clone)/spindle/p_Saw")->audio();
  run("tap pause \n wait 1 \n tap btn_music_on");
  EXPECT_EQ(volume.get(), 0);
  run("tap btn_music_on");
  EXPECT_EQ(volume.get(), 0.6f) << "what it was before the switch-off";
  EXPECT_EQ(slider.get(), 8);
  EXPECT_EQ(s_SettingScreen::music_status, 1);

  run("expect text \"OFF\" \n tap btn_lessGore \n expect text \"ON\"");
  EXPECT_EQ(prefs::BloodStatus.get(), 1);
  constexpr std::string_view kMildCut = "Zombie Kill/ZombieCut-Gore";
  EXPECT_EQ(saw->clip, kMildCut);
  run("tap btn_lessGore \n expect text \"OFF\"");
  EXPECT_NE(saw->clip, kMildCut);
  EXPECT_TRUE(find("pause(Clone)")) << "no switch closes the menu";
}

TEST_F(PauseAndLoss, ALossWhilePausedOpensOnePanelOnResume) {
  IntPreference{"LevalFailInst"}.set(3);  // the hints have all been seen
  buildLedge();
  run("shoot 0 -1.9");
  // Paused after the spike has left the view, while the rule still waits to see whether it comes back.
  const auto spike = findFirst<TargetWeapon>();
  for (int tick = 0; tick < 600 && world().camera.view().contains(spike->position()); ++tick) player().tick();
  wait(0.4);  // its picture too
  run("tap pause \n wait for lost \n wait 3");
  EXPECT_EQ(lossPanels(), 0);
  // A second loss at the same moment, as by the other blade of the scissors.
  instantiate("prefab/level_failed");
  wait(0.5);
  EXPECT_EQ(lossPanels(), 0);
  run("tap btn_resume \n wait 1.5");
  EXPECT_EQ(lossPanels(), 1);
  run("tap btn_home \n wait for map \n wait 1");
  EXPECT_EQ(lossPanels(), 0);
}

TEST_F(PauseAndLoss, ALossUnderAnotherStopOfPlayStillOpensThePanel) {
  IntPreference{"LevalFailInst"}.set(3);  // the hints have all been seen
  buildLedge();
  run("shoot 0 -1.9 \n wait 0.5");
  // As the barrel's timer and the lessons do.
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  run("wait for lost \n wait 3");
  EXPECT_EQ(lossPanels(), 1);
}

// Each restart comes back by the power screen, which is stood in for.
TEST_F(PauseAndLoss, FiftyRestartsLeaveNothingBehind) {
  replaceResource("templates/power_screen", "<Object><PowerScreenStandIn/></Object>");
  buildLedge();
  const auto restart = [this] {
    run("tap pause \n wait 1 \n tap btn_replay \n wait 1.5");
    closePopup(find("power_screen"));
    wait(1);
    build({{"p_BoxSpike", {0, -2, -2}}, {"p_Platform_1", {-0.3f, -2.2f, -2}}, {"p_Saw", {5.5f, 3, -2}}},
          kPaidLevel);
  };
  for (int warmUp = 0; warmUp < 5; ++warmUp) restart();
  const size_t objects = world().objectCount();
  const long memory = residentKilobytes();
  for (int round = 0; round < 50; ++round) restart();
  EXPECT_EQ(world().objectCount(), objects);
  std::printf("resident memory: %ld kB before, %ld kB after fifty restarts\n", memory, residentKilobytes());
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer holds freed memory back, so only a plain build can show growth.
  EXPECT_LT(residentKilobytes() - memory, 20'000);
#endif
}

// A menu opened over a lesson lifts the dimming sheet above the lesson; the loss panel must not end up under
// it.
TEST_F(PauseAndLoss, ALossWhilePausedOverALessonOpensATappablePanel) {
  IntPreference{"LevalFailInst"}.set(3);
  buildLedge();
  run("shoot 0 -1.9");
  const auto spike = findFirst<TargetWeapon>();
  for (int tick = 0; tick < 600 && world().camera.view().contains(spike->position()); ++tick) player().tick();
  wait(0.4);
  s_pause::InstructionsOnScreen = 1;
  run("tap pause \n wait for lost \n wait 3 \n tap btn_resume \n wait 1.5");
  EXPECT_EQ(lossPanels(), 1);
  run("tap btn_home \n wait for map");
  EXPECT_EQ(s_pause::InstructionsOnScreen, 0);
}
