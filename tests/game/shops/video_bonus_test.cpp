// The shops' video bonus: paid for a video watched to its end, as often as the player likes in the coins and
// gems shop and once per opening in the zombie-pack shop; nothing for a video left early, and no button
// when there is no video to show.

#include "game/play/cannon.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

enum class Video { Watched, Abandoned, None };

struct Bonus {
  const char* name;
  const char* open;  // real taps, up to the open shop
  const char* shop;
  const char* back;
  int (*held)();
  int (*stored)();
  int bonus;
  bool oncePerOpening;  // and without a video there is no button; the others say there is none
};

constexpr Bonus kBonuses[] = {
    {"Coins", "tap btn_coins", "coins_inApp", "coins_inApp/btn_back", [] { return int(s_mainCamera::Coins); },
     [] { return int(prefs::TotalCoins.get()); }, 25, false},
    {"Gems", "tap btn_gems", "gems_inApp", "gems_inApp/btn_back", [] { return int(s_mainCamera::Gems); },
     [] { return int(prefs::TotalGems.get()); }, 1, false},
    {"Zombies", "tap btn_shop_main", "zombie_shop", "zombie_shop/btn_close",
     [] { return prefs::ZombiePack.get(); }, [] { return prefs::ZombiePack.get(); }, 3, true},
};

constexpr const char* kOutcomes[] = {"complete", "abandon", "none"};  // as the device is told
constexpr const char* kVideos[] = {"Watched", "Abandoned", "None"};

class VideoBonus : public GameTest, public testing::WithParamInterface<std::tuple<Bonus, Video>> {
 protected:
  const Bonus& shop() const { return std::get<0>(GetParam()); }
  Video video() const { return std::get<1>(GetParam()); }
  void open() { run(fmt::format("{} \n wait for {} \n wait 1.5", shop().open, shop().back)); }
  void leave() { run(fmt::format("tap {} \n wait 2 \n wait for map", shop().back)); }
};

TEST_P(VideoBonus, PaysForAWatchedVideoOnly) {
  progress(12);
  launchToMap();
  prefs::ZPReload.set(1);
  run(fmt::format("device video {} \n wait 5", kOutcomes[static_cast<int>(video())]));
  open();
  const int before = shop().held();
  if (video() == Video::None && shop().oncePerOpening) {
    run("expect no object btn-video");
    leave();
    return;
  }
  const int paid = video() == Video::Watched ? shop().bonus : 0;
  run("tap btn-video \n wait 1");
  if (video() == Video::None) run("expect object NovideoAvailable");
  wait(2);
  EXPECT_EQ(shop().held(), before + paid);
  EXPECT_EQ(shop().stored(), before + paid);

  if (video() == Video::Watched && shop().oncePerOpening) {
    run("expect no object btn-video");
    EXPECT_EQ(scr_CannonMove::ZPUSED, before + paid);
    // The next opening offers it again.
    leave();
    open();
  }
  run("tap btn-video \n wait 3");
  EXPECT_EQ(shop().held(), before + 2 * paid);
  // The shop goes on taking taps either way.
  leave();
}

INSTANTIATE_TEST_SUITE_P(All, VideoBonus,
                         testing::Combine(testing::ValuesIn(kBonuses),
                                          testing::Values(Video::Watched, Video::Abandoned, Video::None)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name,
                                              kVideos[static_cast<int>(std::get<1>(info.param))]);
                         });

}  // namespace
}  // namespace game
