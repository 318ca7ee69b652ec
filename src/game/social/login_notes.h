#pragma once

#include <string>

#include "game/ui/alert.h"

namespace game {

// "Unable to login": added to an alert by the social screens, which slide it in.
class s_loginFailed : public Alert {
 public:
  s_loginFailed();
  void onStart() override;
  void onDisable() override;

 protected:
  // The social screens hold the back key while they are open; this note answers it all the same.
  bool takesBackKey() const override { return true; }

 private:
  Routine appear();
  Routine close();
};

// Asks whether the game may post the player's progress. Both answers only close it.
class s_authorize_popup : public Alert {
 public:
  s_authorize_popup();
  void onStart() override;
  void onDisable() override;

 private:
  Routine answer(float firstWait, float secondWait);
  Routine close();
};

// The login page's beckoning button.
class k_FacebookScreenScript : public Behaviour {
 public:
  void onStart() override;

 private:
  Routine settle();
};

// Gives the menus their taps back when its social screen goes.
class s_facebookClose : public Behaviour {
 public:
  void onDestroy() override;
};

// The connection note of the social buttons outside the social screens. OK reopens what `lastPopUp` names:
// "FBoutOfEnergy" a fresh energy popup, "allLevelComplete" that panel.
class s_FBConnectionError : public Alert {
 public:
  static inline std::string lastPopUp;

  s_FBConnectionError();
  void onStart() override;

  // Closes the popup whose social button found no network, and says so; OK leads to `returnTo`.
  static void openInstead(ObjectRef popup, std::string returnTo);

 private:
  Routine touch_handler();
};

// The connection note of the buttons on the social screens. OK closes the screen that was on show.
class s_FBconnectionPopup : public Alert {
 public:
  std::string FB_Name;  // the social screen's name when the note opened

  s_FBconnectionPopup();
  void onStart() override;

 private:
  Routine touch_handler();
};

}  // namespace game
