#pragma once

#include "game/common.h"
#include "game/shell/time_stamps.h"

namespace game {

// What the player has agreed to. Its time stamps are Unix seconds.
struct GDPR_Data {
  bool ConsentReceived = false;  // the privacy terms were accepted
  std::string ConsentTimeStamp;
  std::string PrivacyPolicyVersion = "1.0.0";
  bool GDPR_user = false;  // lives in the European Union
  bool ads_personalized_status = true;
  bool ads_personalized_modified = false;  // the status is the player's own choice
  std::string ads_personalized_timeStamp;
  bool delete_request_status = false;
  std::string delete_request_timestamp = "NULL";
};

// The keeper of the consent record. The first one made lasts for the whole run.
class GDPRController : public Behaviour {
 public:
  static inline Ref<GDPRController> Instance;
  static inline GDPR_Data UserGDPR_Data;  // a change lasts only once SetGDPR_Data has stored it
  static inline Event<> onGDPRCompleted;  // a consent popup has finished

  bool isEuropeCountry = false;
  std::string currentTimeStamp;  // local, as of the last SetCurrentTime

  void onCreate() override;
  void onStart() override;

  static void GetGDPR_Data();
  static void SetGDPR_Data();
  static void onStartGamePlayEvent() { onGDPRCompleted.raise(); }
  // Places the player in or outside the European Union, by a currency code such as "EUR".
  void checkCountry(std::string_view CountryName);

  void SetCurrentTime();
  static std::string GetCurrentTimeStamp() { return unixStamp(); }

  // Erasing the player's data, which no screen offers so far.
  double RemainingTime = 0;  // seconds, counted down from StartTimer on
  Instant CurrentDeleteReqTime;

  void SetServerDataErasureTime();
  void StartTimer();
  void CancelTimer();
  static void DeleteAllPrefeerenceAndXml();

 private:
  void CalculateTimer();
};

}  // namespace game
