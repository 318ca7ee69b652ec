#include "game/menus/level_grid.h"
#include "game/menus/screens.h"
#include "game/play/game_play_object.h"
#include "game/results/level_completed.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/ui/labels.h"
#include "support/level_test.h"

namespace game {
namespace {

class WinWhilePaused : public LevelTest {
 protected:
  // Above the free levels, so that a win gives an energy point; with a bonus phase.
  static constexpr int kLevel = 12;
  static constexpr int kEnergy = 5;

  // The pause menu is tapped open, then the last target falls.
  void winUnderThePauseMenu(std::string_view before) {
    buildWithSpareTarget({}, kLevel);
    run(before);
    tap("pause");
    wait(1);
    scr_MC_Play::markWon();
    scr_MC_Play::completeLevel();
    s_mainCamera::energy = energyBefore_ = kEnergy;
    zombiesLeft_ = scr_CannonMove::TotalZombies;
  }
  // Panels in view: an opened one slides to the middle.
  static int openings() {
    int shown = 0;
    for (const auto& panel : findAll<s_level_completed>())
      shown += panel->object()->active() && panel->object()->position().x == 0;
    return shown;
  }

  int energyBefore_ = 0;
  int zombiesLeft_ = 0;
};

TEST_F(WinWhilePaused, ResumingOpensOnePanelWithWorkingButtons) {
  struct Case {
    const char* name;
    const char* before;  // the shot, if any, and what is tapped to go back to the level
    const char* resume;
    double pausedFor;  // the bonus phase takes some 8 s
  };
  for (const Case& row :
       {Case{"after the bonus phase", "", "tap btn_resume", 12},
        {"during the bonus phase", "", "tap btn_resume", 2},
        {"by the back key", "", "back", 2},
        {"from the quit prompt", "shoot 5 2 \n wait 3", "tap btn_levels \n wait 1 \n tap btn_no", 2}}) {
    SCOPED_TRACE(row.name);
    winUnderThePauseMenu(row.before);
    // The promotion that a first won level of the session brings would stand over the next level.
    prefs::ShowSpotAdBanner.set(1);
    wait(row.pausedFor);
    EXPECT_EQ(openings(), 0);
    EXPECT_TRUE(find("pause(Clone)"));

    run(row.resume);
    run("wait 4");
    EXPECT_EQ(openings(), 1);
    EXPECT_EQ(s_mainCamera::energy, energyBefore_ + 1);
    EXPECT_EQ(scr_MC_Play::level_complete_called, scr_MC_Play::kPanelShown);
    run("expect text \"Level 12 Completed\" \n expect text \"+1\"");
    // The zombies that the bonus phase fired are counted, once.
    const std::string total = withSeparators(zombiesLeft_ * (zombiesLeft_ * 100 + 3000));
    EXPECT_EQ(find("level_completed/score_image/score")->text()->value(), total);
    // The show ends as the panel comes: nothing of it runs on behind the panel to count the bonus again.
    EXPECT_FALSE(find("BonusSettingObject"));
    run("wait 6");
    EXPECT_EQ(scr_MC_Play::txtMScore->value(), total);
    EXPECT_EQ(scr_MC_Play::newScore, zombiesLeft_ * (zombiesLeft_ * 100 + 3000));

    run("tap 0 0 \n wait 1");
    EXPECT_EQ(openings(), 1);
    run("tap btn_close \n wait 2");
    EXPECT_TRUE(levelGridScreen()->active());
    EXPECT_FALSE(inLevel());
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace game
