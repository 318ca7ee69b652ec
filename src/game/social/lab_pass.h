#pragma once

#include <string>

#include "game/ui/popup.h"

namespace game {

inline constexpr int kLabPassGems = 20;

// The first lab from the third on that is still locked, or 0.
int labOfLabPass();

// What the lab-pass popups share and ask of the facade. A share returns whether it went out.
std::string gameStorePage();
bool postShare();
void requestFromFriends(std::string_view type, int lab);
// Offline, a lab-pass popup gives way to the connection note, whose OK opens the lab-pass popup anew.
void CallconnectionError(ObjectRef popup);

// The ways into the next lab, over the lab map: 20 gems, the lab pass, free gems, a share or a login, and
// asking friends. "prefab/labPass_pop_up_New".
class LabUnlock_popup : public Popup {
 public:
  int gemsToUnlock = kLabPassGems;
  int fb_postGems = 5;
  int LabNumber = 0;
  bool isFBLoadData = false;  // the social frame is off for a friends request

  LabUnlock_popup();
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onAppResume() override;

 private:
  Routine opening();
  Routine unlockWithGems();
  Routine UnlockLabByInApp();
  Routine freeGems();
  void shareOrLogIn();
  void askFriends();
  void CloseThisPopup(float time);
  void showShareUsed();
};

// Where the gems toward the next lab come from: an offer wall, a login, a share, invites.
// "prefab/labPass_pop_up_free_gems". Every way out opens a new lab-pass popup.
class LabUnlock_getFreeGems : public Popup {
 public:
  int LabNumber = 0;
  int fb_loginGems = 25;
  int fb_postGems = 5;

  LabUnlock_getFreeGems();
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void layOut();
  void dim(ObjectRef button);
  void offerWall();
  void shareOrLogIn();
  void invite();
  Routine CloseThisPopup();
};

// The older lab-pass popup: ask friends, or take the lab pass. "prefab/labPass_pop_up".
class s_labPass : public Popup {
 public:
  int LabNumber = 0;

  s_labPass();
  void onStart() override;

 private:
  Routine opening();
  void UpdateAskTicket();
  void logIn();
  void purchase();
  void back(bool withPress);
  void CallConnectinoError();
};

}  // namespace game
