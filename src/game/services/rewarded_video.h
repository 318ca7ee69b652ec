#pragma once

#include "game/common.h"

namespace game {

// Keeps one rewarded video loaded, shows it, and reports how it went. Screens use it through VideoOffer.
class AdMobController : public Behaviour {
 public:
  static inline Ref<AdMobController> Instance;
  // Exactly one of them follows each video, in the first tick of the game after it has closed.
  static inline Event<> OnAdVideoCompleted;
  static inline Event<> OnAdVideoFailed;

  // Once the player has consented. It may be called again.
  void Init() { InitializeAds(); }
  static bool isInternetAvailable();
  bool IsAdAvailable() const;
  // Returns whether one was loaded.
  bool ShowRewardedVideo();

  void onCreate() override;
  void onDisable() override;
  void onAppPause() override { CallFromPause(true); }
  void onAppResume() override { CallFromPause(false); }

 private:
  void InitializeAds();
  void HandleInitCompleteAction();
  void LoadRewardedAds();
  void RequestVideo();
  void HandlerOnAdFailedToLoad(const std::string& message);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void CallFromPause(bool paused);
  Routine InternetConnectionCheck();
  void deliverWhenDue();
  void SuccessfullyAdDisplay();

  bool isAdsInitialize = false;
  bool isAdClicked = false;  // a video was shown, and its result is still owed
  bool isWatchSuccessfully = false;
  bool hasClosed_ = false;
  int VideoRequestCount = 0;  // failed loads in a row
  bool mIsPaused = false;
  bool isInternetFlag = false;  // a pause was spent offline, so a reload is due
};

}  // namespace game
