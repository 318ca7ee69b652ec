#include "game/menus/lab_map_scroll.h"
#include "support/game_test.h"

namespace game {
namespace {

// A return from a won level to the level screen promotes one game, once a session; later returns show an
// interstitial as the level screen is left.
class PromotionAfterAWin : public GameTest {
 protected:
  PromotionAfterAWin() {
    progress(2);
    device().ads().interstitials = true;
    launchToMap();
  }
  void winAndReturnToTheLevelScreen() {
    run("enter 1 \n tap 0 -4.5 \n shoot -1.55 2.55 \n wait 2.5 \n shoot 4.3 -0.7 \n wait for won \n wait 4 \n"
        "tap btn_close \n wait 1.5");
  }
  // Interstitials shown while the level screen is left for the map.
  int interstitialsOnLeaving() {
    const int before = device().ads().shown;
    run("tap btn_back_level \n wait for map");
    return device().ads().shown - before;
  }
};

TEST_F(PromotionAfterAWin, TheFirstReturnOfASessionPromotesAGameAndLaterOnesShowAnInterstitial) {
  winAndReturnToTheLevelScreen();
  run("wait 1 \n expect object SpotAds_Single(Clone)");
  int picked = 0;
  for (const char* game : {"EF", "QS", "RM"})
    picked += find("SpotAds_Single(Clone)")->child(game)->activeSelf();
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(s_menu_scroll::do_click, 1);  // the menu waits for the popup
  run("tap btn_close \n wait 1.2 \n expect no object SpotAds_Single(Clone)");
  EXPECT_EQ(s_menu_scroll::do_click, 0);
  EXPECT_EQ(interstitialsOnLeaving(), 0);

  winAndReturnToTheLevelScreen();
  run("wait 1.5 \n expect no object SpotAds_Single(Clone)");
  EXPECT_EQ(interstitialsOnLeaving(), 1);

  // Coming from the map is no return from a win.
  run("tap episod_1 \n wait 2.5 \n expect no object SpotAds_Single(Clone)");
  EXPECT_EQ(interstitialsOnLeaving(), 0);
}

TEST_F(PromotionAfterAWin, KeepsTheGridLockedUntilThePopupHasClosed) {
  run("enter 1 \n tap 0 -4.5 \n shoot -1.55 2.55 \n wait 2.5 \n shoot 4.3 -0.7 \n wait for won \n wait 4 \n"
      "tap btn_close \n wait 1.4");
  // The grid is up, and the popup a moment away: a level tapped now must not open under it.
  run("expect object level_container/level_1 \n expect no object SpotAds_Single(Clone) \n tap level_1 \n"
      "wait 0.2 \n back \n wait 1.5");
  run("expect object SpotAds_Single(Clone) \n expect no object power_screen \n expect no object main_screen");
  EXPECT_EQ(s_menu_scroll::do_click, 1);
  run("tap btn_close \n wait 1.2 \n expect no object SpotAds_Single(Clone)");
  EXPECT_EQ(s_menu_scroll::do_click, 0);
  run("tap level_1 \n wait 1.5 \n expect object power_screen");
}

}  // namespace
}  // namespace game
