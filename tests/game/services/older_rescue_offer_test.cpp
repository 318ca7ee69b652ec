#include "game/results/level_failed.h"
#include "game/services/rescue_offer.h"
#include "game/services/rewarded_video.h"
#include "game/services/video_error.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/shops/coin_shop.h"
#include "support/rescue_test.h"

using namespace game;
using rescue::Case;
using rescue::End;
using rescue::Video;

namespace {

constexpr std::string_view kOlderOffer = "prefab/secondChanceVideo";
constexpr std::string_view kFirstOffer = "prefab/zombieRescueVideo_0";

const Case kCases[] = {
    {"ExactGems", 3, Video::Complete, {"btn_shopyes"}, End::Playable, 0, 2},
    {"WatchedVideo", 3, Video::Complete, {"btn_yes"}, End::Playable, 3, 2, true},
    // Any video not watched to its end gives the level up.
    {"AbandonedVideo", 3, Video::Abandon, {"btn_yes"}, End::LossPanel, 3},
    {"VideoThatFailsToShow", 3, Video::Broken, {"btn_yes"}, End::LossPanel, 3},
    // The video-error alert stands in for the offer, and its OK gives up.
    {"NoVideo", 3, Video::None, {"btn_yes", "btn_ok"}, End::LossPanel, 3},
    {"Refusal", 3, Video::Complete, {"btn_no"}, End::LossPanel, 3},
};

}  // namespace

class OlderRescue : public rescue::RescueTest {
 protected:
  // Opened in place of the first offer, as the last zombie is spent with a target left.
  void openOffer(int gems, Video video, std::string_view path = kOlderOffer) {
    runOutOfZombies(gems, video);
    if (path != kFirstOffer) {
      destroy(find("zombieRescueVideo_0(Clone)"));
      instantiate(path);
    }
    wait(0.7);
  }
  static ObjectRef offer() { return find("secondChanceVideo(Clone)"); }
};

TEST_P(OlderRescue, EndsInAPlayableLevelOrTheLossPanel) {
  const Case& c = GetParam();
  openOffer(c.gems, c.video);
  // It offers the video whether or not one is loaded.
  EXPECT_TRUE(offer()->child("btn_yes")->active());
  EXPECT_FALSE(offer()->child("coin-value"));
  for (const std::string_view button : c.taps) {
    tap(button);
    wait(1.5);
    if (c.video == Video::None && button == "btn_yes") {
      EXPECT_FALSE(offer());
      EXPECT_TRUE(findFirst<s_VideoError>());
      EXPECT_EQ(s_VideoError::lastPopUp, "SecondChance");
      EXPECT_FALSE(lossPanelIsOpen());
    }
  }
  wait(6);
  EXPECT_FALSE(offer());
  EXPECT_FALSE(findFirst<s_VideoError>());
  EXPECT_EQ(s_mainCamera::Gems, c.gemsAfter);
  EXPECT_EQ(prefs::videogatrescueorboost.get(), c.videoRescue ? 1 : 0);
  if (c.end == End::Playable) {
    EXPECT_FALSE(lossPanelIsOpen());
    EXPECT_EQ(scr_CannonMove::TotalZombies, c.zombiesAfter);
  } else {
    EXPECT_TRUE(lossPanelIsOpen());
    EXPECT_TRUE(scr_MC_Play::levelLost());
    EXPECT_EQ(scr_CannonMove::TotalZombies, 0);
  }
  takeProblems();
}

INSTANTIATE_TEST_SUITE_P(All, OlderRescue, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Taps after the payment, on either button, neither charge again nor show a video.
TEST_F(OlderRescue, ChargesItsThreeGemsOnce) {
  openOffer(7, Video::Complete);
  tap("btn_shopyes");
  tap("btn_shopyes");
  wait(0.2);
  tap("btn_yes");
  wait(7);
  EXPECT_EQ(s_mainCamera::Gems, 4);
  EXPECT_EQ(prefs::TotalGems.get(), 4);
  EXPECT_EQ(device().ads().shown, 0);
  EXPECT_EQ(scr_CannonMove::TotalZombies, 2);
  EXPECT_FALSE(offer());
  EXPECT_FALSE(lossPanelIsOpen());
  takeProblems();
}

// Short of gems it sends the player to the gem shop, and takes taps again at once.
TEST_F(OlderRescue, OneGemShortOpensTheGemShop) {
  openOffer(2, Video::Complete);
  ShopDetails_Weapon::last_Screen = ShopRoute::LevelFailed;
  tap("btn_shopyes");
  wait(1);
  EXPECT_TRUE(sceneObject("otherScreen/inapp")->active());
  EXPECT_EQ(prefs::shopVisit_Type.get(), "defined");
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::None);
  EXPECT_TRUE(offer()->get<RescueOffer>()->allow_click);
  EXPECT_EQ(s_mainCamera::Gems, 2);
  takeProblems();  // the shop itself
}

// A video that another screen showed and that failed gives the older offer up; the first offer waits on.
TEST_F(OlderRescue, AnyFailedVideoGivesItUp) {
  openOffer(3, Video::Complete);
  AdMobController::OnAdVideoFailed.raise();
  wait(1.5);
  EXPECT_FALSE(offer());
  EXPECT_TRUE(lossPanelIsOpen());
  EXPECT_EQ(s_mainCamera::Gems, 3);
  takeProblems();
}

TEST_F(OlderRescue, TheFirstOfferWaitsOnAnotherScreensFailedVideo) {
  openOffer(3, Video::Complete, kFirstOffer);
  AdMobController::OnAdVideoFailed.raise();
  wait(1.5);
  EXPECT_TRUE(find("zombieRescueVideo_0(Clone)"));
  EXPECT_FALSE(lossPanelIsOpen());
  takeProblems();
}

// A zombie still under way may win the level while the video-error alert stands; its OK then leaves the win
// be.
TEST_F(OlderRescue, TheAlertGivesUpNoLevelThatWasWonMeanwhile) {
  openOffer(3, Video::None);
  tap("btn_yes");
  wait(1.5);
  scr_MC_Play::markWon();
  tap("btn_ok");
  wait(1.5);
  EXPECT_FALSE(lossPanelIsOpen());
  EXPECT_FALSE(scr_MC_Play::levelLost());
  takeProblems();
}
