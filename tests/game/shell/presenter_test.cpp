/*
 * Opens and closes popups and social screens over the running map, and checks what they take over
 * and give back: the backdrop, the music, the sounds, the tap lock and the back key. An ordinary
 * popup takes these, while one opened with kStacked lies on top of another and must leave them to
 * the lower one. The tests therefore close popups in the reverse order of opening, with the same
 * kind of time.
 */
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/menus/settings_popup.h"
#include "game/play/level_controller.h"
#include "game/shell/markers.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"
#include "game/ui/alert.h"
#include "support/game_test.h"

namespace game {
namespace {

class Presenter : public GameTest {
 protected:
  Presenter() { launchToMap(); }

  ObjectRef open(float time = kOpenOrdinary) {
    const ObjectRef popup = openPopup(kAlertTemplate, time);
    // Lets the popup finish sliding in before a test looks at it; close() waits likewise for the
    // way out.
    wait(1);
    return popup;
  }
  void close(ObjectRef popup, float time = kCloseOrdinary) {
    closePopup(popup, time);
    wait(0.6);
  }
};

TEST_F(Presenter, APopupTakesTheBackdropAndTheMusicAndAStackedOneLeavesThemAlone) {
  ASSERT_TRUE(musicSource()->playing());
  const ObjectRef lower = open();
  EXPECT_EQ(lower->position().x, 0);
  EXPECT_TRUE(s_menu_scroll::pop_up_Flag);

  const ObjectRef upper = openPopup(kAlertTemplate, kStacked);
  wait(0.3);
  EXPECT_EQ(upper->position().x, 0);
  EXPECT_EQ(backdrop()->sprite()->color.a, 1);
  close(upper, kStacked);
  // A reference turns false once its object is destroyed, so this checks that the popup is gone,
  // not just out of sight.
  EXPECT_FALSE(upper);
  EXPECT_TRUE(backdrop()->active());
  EXPECT_FALSE(musicSource()->playing());

  close(lower);
  EXPECT_FALSE(lower);
  EXPECT_FALSE(backdrop()->active());
  EXPECT_FALSE(s_menu_scroll::pop_up_Flag);
  EXPECT_TRUE(musicSource()->playing());
}

TEST_F(Presenter, WhatBecomesOfAClosedPopup) {
  const ObjectRef reusable = open();
  // This marker keeps the object: it is parked off to the side with its button inactive, ready to
  // be used again.
  reusable->add<s_doNotDestroy>();
  close(reusable);
  EXPECT_EQ(reusable->position(), Vec3(20, 0, -7));
  EXPECT_FALSE(reusable->child("btn_ok")->activeSelf());

  const ObjectRef shopPage = open();
  shopContainer()->setActive(true);
  // Closing a page that sits in the shop container also switches that container off.
  shopPage->setParent(shopContainer());
  close(shopPage);
  EXPECT_FALSE(shopPage);
  EXPECT_FALSE(shopContainer()->active());

  const ObjectRef adsChoice = open();
  // The name alone decides here: after this popup the backdrop stays up.
  adsChoice->setName("GDPR_PersonalizedOnOFF");
  close(adsChoice);
  EXPECT_TRUE(backdrop()->active());

  const ObjectRef destroyedEarly = open();
  // Closing must still clear the backdrop when the popup itself no longer exists.
  destroy(destroyedEarly);
  close(destroyedEarly);
  EXPECT_FALSE(backdrop()->active());
}

TEST_F(Presenter, InALevelItMutesTheSoundsAndBringsBackTheLevelsTune) {
  scr_MC_Play::game_mode = scr_MC_Play::kInLevel;
  // Created before the popup opens, so that it is among the sounds to mute.
  const auto saw = createObject("saw")->add<AudioSource>();
  // A volume other than 1 shows that the old value is brought back and not a full one.
  musicSource()->volume = 0.4f;
  const ObjectRef popup = open();
  // A stacked popup comes and goes while the first is open; the saw has to stay mute until the
  // first one closes.
  close(open(kStacked), kStacked);
  EXPECT_EQ(saw->volume, 0);
  EXPECT_EQ(popup->audio()->volume, 1);

  close(popup);
  EXPECT_EQ(saw->volume, 1);
  EXPECT_EQ(musicSource()->volume, 0.4f);
  EXPECT_EQ(musicSource()->clip, "GameplayBG-GS");

  SocialHandler::specialMode = SocialHandler::kSeasonalMode;
  close(open());
  EXPECT_EQ(musicSource()->clip, "halloweenBG");
  EXPECT_TRUE(musicSource()->playing());
}

TEST_F(Presenter, ASocialScreenHoldsTheLockAndTheBackKeyAndIsKept) {
  const ObjectRef screen = instantiate(kAlertTemplate);
  openSocialScreen(screen);
  wait(1);
  EXPECT_EQ(s_menu_scroll::do_click, 1);
  EXPECT_FALSE(s_touch_handler::allow_backPress);
  EXPECT_TRUE(socialBackdrop()->active());
  EXPECT_FALSE(musicSource()->playing());

  closeSocialScreen(screen);
  wait(0.6);
  EXPECT_EQ(s_menu_scroll::do_click, 0);
  EXPECT_TRUE(s_touch_handler::allow_backPress);
  EXPECT_FALSE(socialBackdrop()->active());
  EXPECT_TRUE(musicSource()->playing());
  // Unlike an ordinary popup it is moved off to the left and not destroyed.
  EXPECT_EQ(screen->position().x, kOffLeft);
}

// Built on GameTest directly, because Presenter launches in its constructor and the music setting
// has to be stored before the launch.
TEST_F(GameTest, MusicThatIsSwitchedOffStaysOffThroughAPopup) {
  progress(2);
  prefs::setMusicStatus.set(0);
  launchToMap();
  EXPECT_FALSE(musicSource()->playing());
  closePopup(openPopup(kAlertTemplate));
  wait(1);
  EXPECT_FALSE(musicSource()->playing());
}

}  // namespace
}  // namespace game
