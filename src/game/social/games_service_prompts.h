#pragma once

#include "game/ui/alert.h"

namespace game {

// The games-service prompts. The game has no games-service client, so no sign-in ever starts; nothing in the
// game opens these prompts either, but each works when it is open.

// After a level: sign in for a first-time reward, or go on to the power screen.
// "prefab/SocialPopups/SocialConnect".
class scr_GooglePlusGP : public Popup {
 public:
  scr_GooglePlusGP();
  void onStart() override;

 private:
  Routine pressThen(ObjectRef button, void (scr_GooglePlusGP::*action)());
  void logIn();
  void onNoClick();
  Routine toPowerScreen();
};

// Sign in, or close back to what opened it. "prefab/SocialPopups/SignInPrompt".
class scr_GoogleSignIn : public Popup {
 public:
  scr_GoogleSignIn();

 private:
  Routine press(ObjectRef button, bool signIn);
  void leave();
  Routine noConnection();
};

// That a social login was cancelled; added to the alert template.
class scr_GPGSLogInFail : public Alert {
 public:
  scr_GPGSLogInFail();
  void onStart() override;

 private:
  void ok();
};

// Two buttons that answer nothing. "prefab/SocialPopups/ButtonsPrompt".
class k_GameCenterScreenScript : public Popup {
 public:
  k_GameCenterScreenScript();
};

}  // namespace game
