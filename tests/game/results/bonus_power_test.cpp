/*
 * Checks the free power a player earns by losing: first the draw alone, as plain calls, then the
 * popup in the running game. Both popup tests begin with loseFifthTimeAndRetry, which stops with
 * the popup on screen and the level under it not yet built. From there one test answers by the
 * button and the other by the back key, and both then look for the level's targets and the cannon.
 */
#include "game/results/bonus_power_popup.h"

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/powers/power_ids.h"
#include "game/results/run_of_losses.h"
#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAreArray;

TEST(BonusPowerDraw, OffersMorePowersFurtherOnWithMagnetTwiceAsLikely) {
  using namespace power_id;
  // The levels stand on both sides of each step, such as 13 and 14. Level 23 has two draws, one of
  // them magnet; level 24 adds a third that is magnet again, so two draws of three give it.
  const struct {
    int level;
    std::vector<int> byDraw;
  } kCases[] = {
      {1, {kTrajectory}},
      {13, {kTrajectory}},
      {14, {kTrajectory, kMagnet}},
      {23, {kTrajectory, kMagnet}},
      {24, {kTrajectory, kMagnet, kMagnet}},
      {31, {kTrajectory, kMagnet, kMagnet}},
      {32, {kTrajectory, kMagnet, kMagnet, kGhost}},
      {39, {kTrajectory, kMagnet, kMagnet, kGhost}},
      {40, {kTrajectory, kMagnet, kMagnet, kGhost, kTapToRemove}},
      {160, {kTrajectory, kMagnet, kMagnet, kGhost, kTapToRemove}},
  };
  for (const auto& [level, byDraw] : kCases) {
    std::vector<int> offered;
    for (int draw = 1; draw <= k_BonusPopupScreenScript::drawsOn(level); ++draw)
      offered.push_back(k_BonusPopupScreenScript::giftFor(draw).powerId);
    EXPECT_THAT(offered, ElementsAreArray(byDraw)) << "level " << level;
  }
}

// The fifth loss in a row on the furthest level reached earns a power for the next start.
class BonusPowerPopup : public GameTest {
 protected:
  // Below level 14 there is a single draw, so the gift is sure to be the trajectory power.
  static constexpr int kLevel = 9;

  void loseFifthTimeAndRetry() {
    progress(kLevel);
    run("pref NumberOfRetry int 4");
    launchToMap();
    run("enter 9 tests/resources/levels/spike-on-ledge.xml \n shoot 0 -1.9 \n wait for lost \n"
        "wait for p_LevalFailInst \n tap 0 -3 \n wait 2");
    // A failed ASSERT leaves just this helper; the calling test would go on.
    ASSERT_EQ(prefs::gotFreePower.get(), 1);
    run("tap btn_retry \n wait 1.5 \n tap btn_play \n wait for powerUnlocked \n wait 0.5");
  }
  static int retriesOnRecord() {
    return database().queryValue("SELECT totalRetry FROM levelInfo WHERE id = ?", {kLevel}).asInt();
  }
};

TEST_F(BonusPowerPopup, GivesTheFreePowerOnceAndItsOkBuildsTheLevel) {
  loseFifthTimeAndRetry();
  // Read after the retry was tapped, so the start from the popup must add nothing to it.
  const int retries = retriesOnRecord();
  // Showing the popup already uses up the pending gift, before its button is tapped.
  EXPECT_EQ(prefs::gotFreePower.get(), 0);
  EXPECT_EQ(scr_CannonMove::trj_power, power_state::kFreeInEffect);
  run("expect text \"Bonus Power\" \n"
      "expect text \"To Help You Beat The Level We Have Added\\nTrajectory Power For Free To Use On This "
      "Level.\"");

  // Not before the emblem is in colour.
  run("tap btn_continue \n wait 0.7 \n expect object powerUnlocked \n expect no object Zombie1");
  run("wait 1.5 \n tap btn_continue \n tap btn_continue \n wait for cannon \n wait 1");
  run("expect no object powerUnlocked \n expect text \"0\"");
  EXPECT_EQ(scr_MC_Play::Pause_active, scr_MC_Play::kRunning);
  // The level begins with the power at work.
  EXPECT_TRUE(power_state::inEffect(scr_CannonMove::trj_power));
  run("expect object p_trjLine");
  EXPECT_EQ(prefs::last_played_level.get(), kLevel);
  EXPECT_EQ(retriesOnRecord(), retries);
  EXPECT_TRUE(scr_MC_Play::targetsRemain());
  // The level's own buttons are back.
  run("tap pause \n wait 1 \n expect object btn_resume");
}

TEST_F(BonusPowerPopup, TheBackKeyWaitsForTheEmblemAndThenStartsAtOnce) {
  loseFifthTimeAndRetry();
  run("back \n wait 0.5 \n expect object powerUnlocked \n expect no object Zombie1");
  // No button to squash: the level is built at once.
  run("wait 1.5 \n back \n wait 0.1");
  EXPECT_TRUE(scr_MC_Play::targetsRemain());
  run("wait for cannon \n wait 1 \n expect no object powerUnlocked");
}

}  // namespace
}  // namespace game
