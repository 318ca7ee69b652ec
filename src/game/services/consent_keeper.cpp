/*
 * Keeps the consent record in step with stored preferences and runs the timer that erases the
 * player's data. The record is static and shared with the consent screens: GetGDPR_Data fills it
 * from the preferences, the screens change it, and SetGDPR_Data stores it. The player's region is
 * derived from the currency at start and stored at once. StartTimer counts RemainingTime down by
 * seconds to the erasure and the end of the game.
 */
#include "game/services/consent_keeper.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>

#include "game/shell/preference.h"
#include "platform/device.h"

namespace game {

namespace prefs {
constexpr IntPreference ConsentReceived{"ConsentReceived"};
constexpr TextPreference ConsentTimeStamp{"ConsentTimeStamp"};
constexpr IntPreference GDPR_user{"GDPR_user"};
constexpr IntPreference ads_personalized_status{"ads_personalized_status", 1};
constexpr IntPreference ads_personalized_modified{"ads_personalized_modified"};
constexpr TextPreference ads_personalized_timeStamp{"ads_personalized_timeStamp"};
constexpr IntPreference AgreePolicy{"AgreePolicy"};  // an older form of consent, which does not count
constexpr IntPreference userage{"userage"};
constexpr IntPreference IsRequiredToLogoutFB{"IsRequiredToLogoutFB"};
}  // namespace prefs

namespace {

using namespace std::chrono_literals;

constexpr std::array<std::string_view, 10> kEuropeanCurrencies{"EUR", "BGN", "CZK", "DKK", "HRK",
                                                               "HUF", "PLN", "RON", "SEK", "GBP"};
constexpr int kAgeNotAsked = 999;
constexpr std::chrono::days kErasureNotice{7};
constexpr const char* kErasureTimer = "CalculateTimer";

}  // namespace

REGISTER_COMPONENT(GDPRController);

void GDPRController::onCreate() {
  if (!prefs::ConsentReceived.exists()) prefs::AgreePolicy.erase();
  prefs::userage.set(kAgeNotAsked);
  // A later copy goes before it can replace the first, though the two statements above have run
  // for it too.
  if (Instance) return destroy(object());

  Instance = this;
  owner().surviveSceneChanges();
  GetGDPR_Data();
}

void GDPRController::onStart() {
  GetGDPR_Data();
  const platform::SystemInfo& system = platform::device().system();
  // With no known country the stored region stays as it was.
  if (!system.country.empty()) checkCountry(system.currency());
}

void GDPRController::GetGDPR_Data() {
  UserGDPR_Data.ConsentReceived = prefs::ConsentReceived.get() == 1;
  UserGDPR_Data.ConsentTimeStamp = prefs::ConsentTimeStamp.get();
  UserGDPR_Data.GDPR_user = prefs::GDPR_user.get() == 1;
  UserGDPR_Data.ads_personalized_status = prefs::ads_personalized_status.get() == 1;
  UserGDPR_Data.ads_personalized_modified = prefs::ads_personalized_modified.get() == 1;
  UserGDPR_Data.ads_personalized_timeStamp = prefs::ads_personalized_timeStamp.get();
}

void GDPRController::SetGDPR_Data() {
  prefs::ConsentReceived.set(UserGDPR_Data.ConsentReceived);
  prefs::ConsentTimeStamp.set(UserGDPR_Data.ConsentTimeStamp);
  prefs::GDPR_user.set(UserGDPR_Data.GDPR_user);
  prefs::ads_personalized_status.set(UserGDPR_Data.ads_personalized_status);
  prefs::ads_personalized_modified.set(UserGDPR_Data.ads_personalized_modified);
  prefs::ads_personalized_timeStamp.set(UserGDPR_Data.ads_personalized_timeStamp);
}

void GDPRController::checkCountry(std::string_view CountryName) {
  isEuropeCountry = std::ranges::count(kEuropeanCurrencies, CountryName) > 0;
  UserGDPR_Data.GDPR_user = isEuropeCountry;
  prefs::GDPR_user.set(isEuropeCountry);
}

void GDPRController::SetCurrentTime() {
  const auto wallClock =
      floor<std::chrono::seconds>(platform::device().clock().localNow().time_since_epoch());
  // The clock's reading is already local, so gmtime formats it without shifting it by the time
  // zone again.
  currentTimeStamp = fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(wallClock.count()));
}

// The game asks no server for the time, so the device's clock decides.
void GDPRController::SetServerDataErasureTime() {
  // The start of the day plus 23:59 and seven days: a request at whatever hour on the 3rd gives
  // 23:59 on the 10th.
  CurrentDeleteReqTime = floor<std::chrono::days>(deviceNow()) + 23h + 59min + kErasureNotice;
}

// RemainingTime must be set beforehand. The first second is taken at once, so 3 leads to the
// erasure after two seconds, and 0 erases immediately. An earlier timer is stopped first, so that
// two never count together.
void GDPRController::StartTimer() {
  stop(kErasureTimer);
  every(
      1, [this] { CalculateTimer(); }, kErasureTimer);
  CalculateTimer();
}

void GDPRController::CancelTimer() {
  RemainingTime = 0;
  stop(kErasureTimer);
}

void GDPRController::CalculateTimer() {
  if (--RemainingTime > 0) return;
  CancelTimer();
  DeleteAllPrefeerenceAndXml();
  after(0.5, [] { world().requestQuit(); });
}

void GDPRController::DeleteAllPrefeerenceAndXml() {
  platform::device().eraseSavedData();
  // Set after the erasure, so that the flag outlasts it.
  prefs::IsRequiredToLogoutFB.set(1);
}

}  // namespace game
