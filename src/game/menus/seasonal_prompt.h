#pragma once

#include "game/ui/alert.h"

namespace game {

inline constexpr std::string_view kSeasonalPromptTemplate = "prefab/authorizePopUp";

// Offers the seasonal lab: for coins when its lab is tapped early ("clicked"), or for free once the last
// level is won ("completed40").
class LabUnlock : public Alert {
 public:
  static constexpr std::string_view kClicked = "clicked";
  static constexpr std::string_view kCompleted = "completed40";

  std::string halloweenPopUp;  // why it was opened
  int coinsToUnlock = 0;

  // Whether winning the current level ends a lab whose next lab is still locked, the player not having gone
  // past it: the win panel then announces the lab before anything else.
  static bool doNeedLabConfirmation();

  LabUnlock();
  void onStart() override;

 private:
  Routine setUp();
  Routine onYesClick();
  Routine onNoClick();
  Routine onUnlockhalloween();
  void setText(std::string title, std::string btnYes, std::string btnNo, std::string message);
};

// Opens the free offer over the all-levels panel.
void openSeasonalGift();

}  // namespace game
