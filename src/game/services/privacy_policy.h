#pragma once

#include "game/ui/popup.h"

namespace game {

// A privacy panel over the menus: accept, or read the policy or the terms. Accepting starts the ad and
// analytics services. Not the consent panel of the load screen, which has buttons of its own.
class PrivacyPolicy : public Popup {
 public:
  PrivacyPolicy();
  void onStart() override;
  void onDisable() override;

 private:
  Routine OnAcceptPress();
  Routine OnPrivacyPress();
  Routine OnTermsOfServiceClicked();
  Routine openAfterSound(std::string fragment);

  bool menuWasLive_ = false;
};

}  // namespace game
