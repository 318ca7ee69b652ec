#pragma once

#include "game/ui/popup.h"

namespace game {

// The first screen: it asks for consent once, installs the database and loads the play scene.
class s_loadScreen : public Popup {
 public:
  // For the consent screens, which open before the presenter exists.
  static Routine OpenPopUps(ObjectRef screen);

  s_loadScreen();
  void onStart() override;
  void onDestroy() override;

 private:
  void onNewGDPRAccepts();
  void onNewGDPRTerms();
  bool openConsentScreen(const std::string& name);  // whether its template exists
  void OnGDPRAcceptsComplete();

  Routine loadMainLevel();
  void showLoader();
  Routine fillBattery();
  void raiseCurtain();

  bool loading_ = false;
};

}  // namespace game
