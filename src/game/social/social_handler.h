#pragma once

#include "game/common.h"

namespace game {

// The mode settings, the store links and the feedback form.
class SocialHandler : public Behaviour {
 public:
  static constexpr std::string_view kSeasonalMode = "halloween";
  static constexpr int specialModeLevel = 240;  // the seasonal levels are numbered on from here

  static inline std::string specialMode;  // kSeasonalMode in the seasonal lab, else empty

  // Localised sprites and music are used only while isLocalized.
  static inline std::string CountryCode;
  static inline bool isLocalized = false;

  static inline std::string AppStore = "google";  // or "ios", "amazon", "samsung"
  static inline std::string RateUrl;              // the game's page in that store
  static inline std::string MoreAppsUrl;          // the maker's page
  static inline std::string InappUrl;             // the shop's catalogue
  static inline std::string InappPricesURL;

  SocialHandler();

  static void SetLinks();

  // Both post the feedback and return at once; nobody hears whether it arrived. The first looks up for
  // itself whether the player has bought anything.
  static void CallCommnetFunc(const std::string& Comment);
  static void SendComment(const std::string& Comment, int PurchaseStatus);
};

}  // namespace game
