#include "game/play/cannon.h"
#include "game/shell/app_hub.h"
#include "game/shell/preference.h"
#include "game/shell/prefs.h"
#include "support/game_test.h"

using namespace game;
using Video = platform::ScriptedAds::Video;

namespace {

const std::string kWinLevel5 =
    "enter 5 resources/Levels/Level-1.xml \n shoot -1.55 2.55 \n wait 2.5 \n shoot 4.3 -0.7 \n wait for won "
    "\n "
    "wait 6";

// A screen with a video button, reached by real taps with a video loaded.
struct Screen {
  std::string_view name;
  std::string_view before;  // preferences, before the launch
  std::string reach;
  std::string_view button;
  int (*reward)();  // what its video pays into
  int pays;
  std::string_view noVideo;     // what the player sees when the video has gone by the time of the tap
  std::string_view afterwards;  // with nothing paid, the screen still takes the player on
};

const Screen kScreens[] = {
    {"PowerScreen", "progress 12", "choose 12 resources/Levels/Level-3.xml \n wait 1.5", "btn_watchVideo",
     [] { return prefs::videogatrescueorboost.get(); }, 1, "expect object NovideoAvailable",
     "tap btn_play \n wait for cannon"},
    {"WinPanel", "progress 5", kWinLevel5, "btn_watchVideo",
     [] { return static_cast<int>(s_mainCamera::Coins); }, 25, "expect object NovideoAvailable",
     "tap btn_next \n wait 3 \n expect text \"Level 6\""},
    // With the video gone, an alert takes the popup's place, and its OK brings the popup back.
    {"EnergyPopup", "progress 12 \n pref TotalEnergy int 0", "tap btn_energy \n wait 1.5", "vedioBtn",
     [] { return s_mainCamera::energy; }, 3,
     "expect text \"There Is A Problem Loading\\n The Video.\" \n expect no object energy_pop_up \n tap "
     "btn_ok \n "
     "wait 2 \n expect object energy_pop_up at 0 0",
     "tap btn_back \n wait 1.5 \n wait for map"},
    {"CoinShop", "progress 12", "tap btn_coins \n wait 2.5", "btn-video",
     [] { return static_cast<int>(s_mainCamera::Coins); }, 25, "expect object NovideoAvailable",
     "tap btn_back \n wait 2 \n wait for map"},
    {"ZombieShop", "progress 6 \n pref ZPReload int 1", kWinLevel5 + " \n tap btn_shop \n wait 3",
     "btn-video", [] { return prefs::ZombiePack.get(); }, 3, "expect object NovideoAvailable",
     "tap btn_close \n wait 2 \n tap btn_next \n wait 3 \n expect text \"Level 6\""},
};

enum class Ending { Watched, Abandoned, FailsToShow, GoneByTheTap };

struct Case {
  int screen;
  Ending ending;
};

std::string nameOf(const Case& c) {
  constexpr std::string_view kEndings[] = {"Watched", "Abandoned", "FailsToShow", "GoneByTheTap"};
  return fmt::format("{}{}", kScreens[c.screen].name, kEndings[static_cast<int>(c.ending)]);
}

std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (int screen = 0; screen < std::ssize(kScreens); ++screen)
    for (const Ending ending :
         {Ending::Watched, Ending::Abandoned, Ending::FailsToShow, Ending::GoneByTheTap})
      cases.push_back({screen, ending});
  return cases;
}

Video videoFor(Ending ending) {
  switch (ending) {
    case Ending::Watched: return Video::Complete;
    case Ending::Abandoned: return Video::Abandon;
    case Ending::FailsToShow: return Video::Broken;
    case Ending::GoneByTheTap: return Video::None;
  }
  return Video::None;
}

}  // namespace

class VideoButtons : public GameTest, public testing::WithParamInterface<Case> {};

// Each button pays its own reward once for a watched video, and nothing otherwise; the screen then still
// works.
TEST_P(VideoButtons, PayOnceForAWatchedVideoAndLeaveAWorkingScreen) {
  const Screen& screen = kScreens[GetParam().screen];
  const Ending ending = GetParam().ending;
  run(screen.before);
  launchToMap();
  wait(4);  // the first video loads
  run(screen.reach);
  const int before = screen.reward();
  device().ads().video = videoFor(ending);
  tap(screen.button);
  if (ending == Ending::GoneByTheTap) {
    wait(1);
    run(screen.noVideo);
  }
  wait(7);
  const int paid = screen.reward() - before;
  if (ending == Ending::Watched) {
    EXPECT_EQ(paid, screen.pays);
    wait(5);
    EXPECT_EQ(screen.reward() - before, screen.pays);
  } else {
    EXPECT_EQ(paid, 0);
    run(screen.afterwards);
    EXPECT_EQ(screen.reward() - before, 0);
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, VideoButtons, testing::ValuesIn(allCases()),
                         [](const auto& info) { return nameOf(info.param); });

namespace {

const IntPreference AdsFrequencyCount{"AdsFrequencyCount", 1};

struct LevelEnd {
  std::string_view name;
  bool won;
  int count;    // read as the level ends
  int boosted;  // a boost or rescue video was watched before
  int adverts;  // shown as the panel goes
};

const LevelEnd kLevelEnds[] = {
    {"WinOnAnEvenCount", true, 2, 0, 1},  {"WinOnAnOddCount", true, 3, 0, 0},
    {"WinAfterAVideo", true, 2, 1, 0},    {"LossOnAnEvenCount", false, 2, 0, 1},
    {"LossOnAnOddCount", false, 3, 0, 0}, {"LossAfterAVideo", false, 2, 1, 1},
};

}  // namespace

class LevelEndAdverts : public GameTest, public testing::WithParamInterface<LevelEnd> {};

// Level 5 ends, won or lost, and its panel is left by its button: an interstitial follows the shared count.
TEST_P(LevelEndAdverts, FollowTheirCounter) {
  const LevelEnd& e = GetParam();
  progress(e.won ? 5 : 6);
  prefs::ZPReload.set(1);  // past the free pack, to the rescue offer
  launchToMap();
  device().ads().interstitials = true;
  wait(4);
  AdsFrequencyCount.set(e.count);
  prefs::videogatrescueorboost.set(e.boosted);
  const int shownBefore = device().ads().shown;
  if (e.won) {
    run(kWinLevel5);
    run("tap btn_next \n wait 3 \n expect text \"Level 6\"");
  } else {
    run("enter 5 resources/Levels/Level-1.xml \n wait for cannon");
    scr_CannonMove::TotalZombies = 1;
    run("shoot 0 -2 \n wait for btn_no \n tap btn_no \n wait 3 \n tap close_btn \n wait 3");
  }
  EXPECT_EQ(device().ads().shown - shownBefore, e.adverts);
  EXPECT_EQ(AdsFrequencyCount.get(), e.count + 1);
  EXPECT_EQ(prefs::videogatrescueorboost.get(), 0);
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, LevelEndAdverts, testing::ValuesIn(kLevelEnds),
                         [](const auto& info) { return std::string(info.param.name); });
