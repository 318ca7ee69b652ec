#include "game/results/level_failed.h"
#include "game/shell/preference.h"
#include "support/level_test.h"

using namespace game;

namespace {

const IntPreference AdsFrequencyCount{"AdsFrequencyCount", 1};

}  // namespace

class LossAdvert : public LevelTest {};

// The loss panel counts losses from level 5 on, and shows an interstitial as it goes when its count was even.
TEST_F(LossAdvert, CountsFromLevelFiveAndShowsOnEvenCounts) {
  device().ads().interstitials = true;
  struct Case {
    int level;
    int count;
    int countAfter;
    bool advert;
  };
  for (const Case& each :
       {Case{4, 2, 2, false}, Case{5, 2, 3, true}, Case{9, 1, 2, false}, Case{12, 100, 1, true}}) {
    SCOPED_TRACE(each.level);
    build({{"p_Saw", {5.5f, 3, -2}}}, each.level);
    AdsFrequencyCount.set(each.count);
    const int shownBefore = device().ads().shown;
    scr_MC_Play::markLost();
    instantiate("prefab/level_failed");
    wait(3);
    EXPECT_EQ(AdsFrequencyCount.get(), each.countAfter);
    EXPECT_EQ(device().ads().shown, shownBefore);
    run("tap close_btn \n wait 3");
    EXPECT_EQ(device().ads().shown - shownBefore, each.advert ? 1 : 0);
  }
}
