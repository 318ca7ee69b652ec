// The menu hub's messages and its start.

#include "game/shell/menu_hub.h"

#include "game/energy_goals/goals_screen.h"
#include "game/menus/screens.h"
#include "game/menus/settings_popup.h"
#include "game/services/analytics.h"
#include "game/services/rewarded_video.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/shell/unlocks.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_facade.h"

namespace game {
namespace {

// The ad services start first.
constexpr float kAnalyticsDelay = 2.5f;

// The volume is set before the music resumes, so that it does not start at another loudness.
void loadSoundSettings() {
  s_SettingScreen::setSoundStatus(prefs::setSoundStatus.get());
  s_SettingScreen::music_status = prefs::setMusicStatus.get();
  musicSource()->volume = prefs::setVolume.get();
  resumeMusic();
}

// By a lab pass, which this uses up, or by a win just before the game was last closed.
bool takePendingLabUnlock() {
  // Without an accepted ticket, the stored episodToUnlock alone decides. With one, the count is
  // reset before the level is checked, so the ticket is used up even if the last played level does
  // not stand right before a locked lab.
  if (!fbModule::checkTicketsAcceptedCount(1)) return prefs::episodToUnlock.get() != 0;
  fbModule::resetTicketCount();
  return labToPassInto(prefs::last_played_level.get()).has_value();
}

}  // namespace

// Binds message names to handlers. The names are plain strings, so a sender has to spell them
// exactly as here.
s_touch_handler::s_touch_handler() {
  listen("OpenPopUps", &s_touch_handler::OpenPopUps);
  listen("ClosePopUps", &s_touch_handler::ClosePopUps);
  listen("OpenFbPopUp", &s_touch_handler::OpenFbPopUp);
  listen("CloseFbPopUp", &s_touch_handler::CloseFbPopUp);
  listen("update_Data", &s_touch_handler::update_Data);
  listen("Btn_Clicked", &s_touch_handler::Btn_Clicked);
  listen("goal_Complete", &s_touch_handler::goal_Complete);
  listen("checkPowerValues", checkPowerValues);
  listen("AddPowerValues", &s_touch_handler::AddPowerValues);

  listen("unlockNewEpisod", &s_touch_handler::unlockNewEpisod);
  listen("unlockHalloween", &s_touch_handler::unlockHalloween);
  listen("continueGameplay", &s_touch_handler::continueGameplay);
  listen("onlevelComplete", &s_touch_handler::onlevelComplete);
  listen("OutOfCoins", &s_touch_handler::outOfCoins);
  listen("OutOfGems", &s_touch_handler::outOfGems);
  listen("BuyPower", [this] { start(openShop({kGemsPage})); });

  listen("GoogleServicesStuff", &s_touch_handler::GoogleServicesStuff);
  listen("callGPGSPopUp", &s_touch_handler::callGPGSPopUp);
  listen("onindicatorClose", &s_touch_handler::onindicatorClose);
  listen("callGPGSPopUpFailed", [this] { send(object(), "GPGS_TimeoutCalled"); });
  listen("StartSessionInGame", [] { s_mainCamera::isGoogleAds = false; });
  // goal_active stays as it is for three more seconds after the message arrives.
  listen("resetClickVar", [this] { after(3, [] { s_goal::goal_active = false; }); });
}

void s_touch_handler::onStart() {
  hasStarted_ = true;
  start(startUp());
  // The launch itself may have completed a goal.
  if (isShowingGoals()) start(goalAnimation(), "goalAnimation");
}

// Sets up services, sound and counters at once, then waits a second before the lab map goes live.
// The popup for an unlocked lab comes last, so that it opens over a live map.
Routine s_touch_handler::startUp() {
  prefs::ShowSpotAdBanner.set(0);
  prefs::isSpotAdVisible.set(0);
  owner().add<fbModule>();
  // The load screen stores 1 when the player accepts; until then no plugin is started from here.
  if (prefs::NewGDPRPrivacy.get() == 1) InitPlugins();
  // Stored counts of 0 and 1 both become 2; higher ones are kept.
  if (prefs::gameLoadCount.get() <= 1) prefs::gameLoadCount.set(2);
  loadSoundSettings();
  update_Data();
  co_await seconds(1);

  setLabMapLive(true);
  if (takePendingLabUnlock()) openLabUnlockedPopup();
}

void s_touch_handler::InitPlugins() {
  AdMobController::Instance->Init();
  // The instance is looked up when the delay ends, not when it begins, and analytics is skipped if
  // there is none by then.
  after(kAnalyticsDelay, [] {
    if (const auto analytics = FirebaseController::Instance)
      analytics->start(analytics->InitializeFirebase());
  });
  fbModule::currentUserInfo = true;
  // With every regular lab open there is no locked one, and currentLockedLab keeps its value.
  if (const auto lab = firstLockedLab()) fbModule::currentLockedLab = *lab;
}

// The game:: qualifier picks the free function; without it this member would call itself without
// end.
void s_touch_handler::AddPowerValues(int unlockedPower) { game::AddPowerValues(unlockedPower); }

}  // namespace game
