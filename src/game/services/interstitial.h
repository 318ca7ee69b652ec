#pragma once

#include "game/common.h"

namespace game {

// Keeps one interstitial loaded, for the screens that decide when one is due. It reports nothing back.
class AdMobController_Interstitial : public Behaviour {
 public:
  static inline Ref<AdMobController_Interstitial> Instance;

  void EnableAdMob();
  // The same, for a caller outside the rewarded-video service.
  void Init() { EnableAdMob(); }
  bool IsAdAvailable() const;
  // Returns whether one was loaded.
  bool ShowInterstitial();

  void onCreate() override;

 private:
  void requestAfter(float delay);
  void RequestInterstitial();
  void HandleInterstitialFailedToLoad(const std::string& message);

  int RequestCount = 0;  // failed loads in a row
  bool isRegistered = false;
};

// Shows one if one is available. Returns whether it did.
bool showInterstitialIfReady();

}  // namespace game
