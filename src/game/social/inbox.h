#pragma once

#include "game/social/social_facade.h"

namespace game {

// The inbox of requests from friends, on "FB_EmailList": one row to a request, with an accept and a delete
// button. An energy gift adds a point, an ask is answered through the facade, and accepted lab passes open
// the next lab when the inbox closes, once enough are counted.
class h_FB_Email : public Behaviour {
 public:
  // The requests on show: an empty list of its own, or the facade's once that holds more.
  static inline std::vector<fbModule::Life> ownRequests;
  static inline std::vector<fbModule::Life>* appRequestsDataOff = &ownRequests;

  static constexpr float kFirstRowY = 2.3f;
  static constexpr float kRowPitch = 1.7f;

  int NoofAcceptReq = 1;  // lab passes needed before the next lab opens

  h_FB_Email();
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  Routine Facebook_EmailLoading();
  void Facebook_EmailMessage();
  void showNoMessages();
  void Facebook_Touch(std::string hitName);
  void checkInternetEvent(bool status);
  void appRequestsEvent(bool status);
  void openNetworkCheck();
  void closeNetworkCheck();
  void openLoginFailedNote();
  void Facebook_BtnClickMessage();
  void Facebook_DeleteMessage(const std::string& buttonName);
  void Facebook_SendLife(const std::string& uid);
  void Facebook_TicketReq(const std::string& uid);
  // A request that was sent and got no answer inside the call failed: there is no client to answer later.
  void treatSilenceAsFailure();
  Routine Facebook_MoveUp(int index);
  Routine Facebook_RemoveTicketAcc();
  Routine Facebook_Close();
  Routine FB_InCloseDisplay();
  void setScrolling(bool on);
  ObjectRef row(int index) const;

  float Yposition = kFirstRowY;  // of the next row; later the list's scroll range
  std::string BtnName;           // the button whose action waits for the network check
  int indexid = 0;               // the row of the action under way
  bool isTap = false;            // takes taps and the back key
  bool isSendLife = false;
  bool isTicketReq = false;
  bool isDeletePress = false;
  bool isFBCalled = false;  // the removal follows an answer of the network
  bool isInterCheck = false;
  ObjectRef FBMoveContainer;
  ObjectRef FB_Loading;
  ObjectRef FB_InLoading;
};

}  // namespace game
