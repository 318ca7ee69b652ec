#include <chrono>

#include "game/menus/feedback_popup.h"
#include "game/menus/lab_map.h"
#include "game/menus/settings_popup.h"
#include "game/shell/app_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "platform/desktop/desktop_network.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using FeedbackPopup = GameTest;

// What the popup hands the network goes over the wire form-encoded, and a server that does not answer
// holds up neither the call nor the game.
TEST_F(FeedbackPopup, ASendReachesALoopbackServerOnceWithoutWaitingForIt) {
  progress(12);
  launchToMap();
  run("open prefab/p_feedbackPopup \n wait 1 \n type \"  Saws & 50% more #2\" \n tap btn_Feedback \n"
      "tap btn_Feedback \n wait 1.5 \n expect no object p_feedbackPopup");
  ASSERT_EQ(device().network().feedback.size(), 1u);

  const LoopbackServer silent;
  platform::DesktopNetwork network({.feedbackUrl = silent.url()});
  const auto before = std::chrono::steady_clock::now();
  network.sendFeedback(device().network().feedback.front());
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
  wait(2);

  EXPECT_THAT(silent.receiveUpTo("appname=GS"),
              testing::HasSubstr("&Comment=Saws%20%26%2050%25%20more%20%232&"));
}

TEST(FeedbackComment, LosesOnlyTheSpacesBeforeIt) {
  for (const auto& [typed, sent] : {std::pair{"  hi there  ", "hi there  "}, {"\t\n ", ""}, {"ok", "ok"}}) {
    EXPECT_EQ(s_feedbackpopup::commentOf(typed), sent) << typed;
  }
}

TEST(SettingsSlider, TurnsTheFingerIntoAVolume) {
  const struct {
    float fingerX, volume;
  } kCases[] = {{-5, 0}, {-3.8f, 0},        {-3.7f, 0.1f}, {-2.5f, 0.5f},
                {-1, 1}, {-0.5f, 7.0f / 6}, {-0.3f, 1},    {2, 1}};
  for (const auto& [x, volume] : kCases) EXPECT_NEAR(s_SettingScreen::volumeAt(x), volume, 1e-5) << x;
}

TEST(SettingsStatistics, ShowTimePlayedWithoutWholeDays) {
  EXPECT_EQ(s_SettingScreen::timePlayedText(0), "00:00:00");
  EXPECT_EQ(s_SettingScreen::timePlayedText(330.7f), "00:05:30");
  EXPECT_EQ(s_SettingScreen::timePlayedText(90061), "01:01:01");
}

using SettingsPopup = GameTest;

// The lab that is due is named, so that the map unlocks that one and not whichever was active.
TEST_F(SettingsPopup, ClosingNamesTheLabThatIsDue) {
  progress(12);
  launchToMap();
  prefs::last_level_reached.set(40);  // by a restored backup, say, while the map is open
  run("tap btn_settings \n wait for CloseBtn \n wait 1 \n tap CloseBtn \n wait 0.2");
  EXPECT_TRUE(s_menu::episod_unlocked);
  EXPECT_EQ(prefs::episodToUnlock.get(), 3);
  EXPECT_EQ(prefs::active_episod.get(), 3);
}

// In a level, from the pause menu: the music, the sounds and the blood change as the player taps.
TEST_F(SettingsPopup, TakeEffectAtOnce) {
  progress(12);
  prefs::BloodStatus.set(0);
  launchToMap();
  run("enter 5 resources/Levels/Level-1.xml \n wait for cannon \n tap pause \n wait for btn_settings \n wait "
      "1 \n"
      "tap pause(Clone)/btn_settings \n wait for CloseBtn \n wait 1");
  const auto bloodAlpha = [] { return Material::named("m_Blood1").tint.a; };
  EXPECT_FLOAT_EQ(bloodAlpha(), 0.7f);

  run("tap btn_blood \n drag -0.3 2.1 -5 2.1 0.5 \n wait 0.2 \n tap sound_icon");
  EXPECT_FLOAT_EQ(bloodAlpha(), 0.15f);
  EXPECT_EQ(musicSource()->volume, 0);
  EXPECT_EQ(s_SettingScreen::sound_status, 0);
  EXPECT_FALSE(mainCamera()->audio()->enabled());

  run("drag -3.9 2.1 -2.5 2.1 0.5 \n wait 0.2 \n tap sound_icon \n tap btn_blood");
  EXPECT_NEAR(musicSource()->volume, 0.5f, 0.05f);
  EXPECT_TRUE(mainCamera()->audio()->enabled());
  EXPECT_FLOAT_EQ(bloodAlpha(), 0.7f);
}

// A level's pause menu left over the map opens settings over the map's own; No to the reset gives the taps
// back to the settings that asked, whose close then answers.
TEST_F(SettingsPopup, NoToTheResetArmsTheSettingsThatAsked) {
  progress(12);
  launchToMap();
  run("tap btn_settings \n wait for CloseBtn \n wait 1");
  const ObjectRef mapSettings = find("SettingScreen(Clone)");
  const ObjectRef pauseSettings = instantiate("prefab/SettingScreen");
  pauseSettings->setPosition(pauseSettings->position() + Vec3(0, 0, -3));
  openPopup(pauseSettings, kStacked);
  run("wait 1 \n tap resetBtn \n wait for btn_no \n wait 0.5 \n tap btn_no \n wait 1");
  run("tap CloseBtn \n wait 2");
  EXPECT_FALSE(pauseSettings);
  EXPECT_TRUE(mapSettings);
}

using SeasonalPrompt = GameTest;

TEST_F(SeasonalPrompt, OneCoinShortSendsToTheShopAndUnlocksNothing) {
  progress(12);
  prefs::TotalCoins.set(2499);
  launchToMap();
  run("tap episod_0 \n wait for btn_yes \n wait 0.5 \n tap btn_yes \n wait 1.5");
  takeProblems();  // the coins shop may not be built yet
  EXPECT_EQ(prefs::episod_status[0].get(), 0);
  EXPECT_EQ(s_mainCamera::Coins, 2499);
  EXPECT_EQ(ShopDetails_Weapon::last_Screen, ShopRoute::SeasonalUnlock);
}

}  // namespace
}  // namespace game
