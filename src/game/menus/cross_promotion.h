#pragma once

#include "game/ui/popup.h"

namespace game {

// The maker's other games, and which of them the menus show now.
class SpotAdsManager : public Behaviour {
 public:
  struct SpotAdsClass {
    std::string ApplicationName;
    std::string ApplicationPackageName;
    std::string GooglePackageName;  // with the referrer query
    std::string IOSPackageName;
    std::string AmazonPackageName;
    std::string SamsungPackageName;
    bool isApplicationInstall = false;
    bool isDisplayApplication = true;
  };

  static inline Ref<SpotAdsManager> Instance;
  static inline Event<> OnSpotAdsUpdate;

  std::vector<SpotAdsClass> lstSpotAdsDisplay;
  int DisplaySpotAdIndex = -1;  // none picked

  void onCreate() override;
  void onStart() override;

  // A new pick at random; with 1 the screens hear of it.
  void DisplayIndexinScreen(int isResponse);
  const SpotAdsClass* picked() const;
  const SpotAdsClass* find(std::string_view name) const;
  // Never called; kept for the banner's counters.
  void init();
};

// The picked game's art on the main screen's "SpotAds", which the menu hub opens into all three.
class s_MainScreenSpotAds : public Behaviour {
 public:
  std::string Emberfold;
  std::string Rotmarch;
  std::string Quillstorm;
  int NavigateURLIndex = -1;

  void load(const Fields& fields) override;
  void onEnable() override;
  void onDisable() override;
  void ChangeSpotAds();
};

// On a lab's level screen: after a won level, one game once a session, and an interstitial on the way out
// the times after.
class SpotAds_LevelScreen : public Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
  void ChangeSpotAds();
  void DisplayInterstitial();

  // From the screen's opening until the popup is up, the menu's click lock is the popup's to give back.
  static bool holdsTheLock() { return tookLock_; }

 private:
  static inline bool tookLock_ = false;  // the menu's click lock, taken on the way in
};

// The popups of one game or of all three. Any button closes them; a game's own opens its store page.
class SpotAdsPopup : public Behaviour {
 public:
  bool alllow_click = true;

  void onStart() override;
  void onUpdate() override;

 protected:
  virtual bool showsOnlyThePick() const { return false; }

 private:
  Routine touch_handler(ObjectRef button);
};

class SpotAds_Single : public SpotAdsPopup {
 protected:
  bool showsOnlyThePick() const override { return true; }
};

class SpotAds_Multiple : public SpotAdsPopup {};

// Asks before "btn_more" leaves for the maker's store page.
class B_MoreAppsVerification : public Popup {
 public:
  B_MoreAppsVerification();
  void onEnable() override;

 private:
  Routine yes();
  Routine no();
  Routine close();
};

}  // namespace game
