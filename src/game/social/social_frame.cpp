// The social controller's messages, facade events and taps.

#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/preference.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/social/social_prefs.h"
#include "game/ui/buttons.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

constexpr float kSocialRay = 20;

// The rows of the tap table that belong to the lists, brags and requests: what a tap on them starts, by
// name, on "menu". Each is offered only while `allowed` holds, and needs the network.
struct OnlineRow {
  std::string_view part;
  bool (*allowed)(const h_FBLoadData&);
  const char* routine;
  bool punch;
  bool takesLock;
};

bool noBragOut(const h_FBLoadData& frame) { return !frame.isBragFriendPost; }
bool noBragNorLock(const h_FBLoadData& frame) { return !frame.isBragFriendPost && !frame.isCloseTap; }
bool askingEnergy(const h_FBLoadData& frame) { return frame.isAskForEnergy && !frame.isSendAsklife; }
bool always(const h_FBLoadData&) { return true; }

constexpr OnlineRow kOnlineRows[] = {
    {"FB_Btn_Brag_Fr", noBragOut, "Facebook_Send_Brag", true, false},
    {"FB_Btn_AllBrag_Fr", noBragOut, "Facebook_Send_AllBrag", true, false},
    {"btn_FB_Brag_FR", noBragNorLock, "Facebook_Send_Brag_Common", true, true},
    {"FB_Btn_SendEnergy", askingEnergy, "Facebook_SendAskEnergy", true, false},
    {"FBLevelDialog_", always, "Facebook_LevelList", true, false},
};

}  // namespace

REGISTER_COMPONENT(h_FBLoadData);

h_FBLoadData::h_FBLoadData() {
  listen("Facebook_LoginPage", &h_FBLoadData::Facebook_LoginPage);
  listen("FB_Ask_For_Energy", &h_FBLoadData::FB_Ask_For_Energy);
  listen("FacebookLogin", &h_FBLoadData::FacebookLogin);
  listen("labPassLogin", &h_FBLoadData::labPassLogin);
  listen("FB_Ticket_Req", &h_FBLoadData::FB_Ticket_Req);
  listen("MainPage_InviteFri", &h_FBLoadData::MainPage_InviteFri);
  listen("OnConnectionError", &h_FBLoadData::OnConnectionError);
  listen("FBLevelComplete", &h_FBLoadData::FBLevelComplete);
  listen("Facebook_BtnInvite", &h_FBLoadData::Facebook_BtnInvite);
  listen("Facebook_Touch", &h_FBLoadData::Facebook_Touch);
  listen("Close_NativeFacebook", &h_FBLoadData::Close_NativeFacebook);
  // What the connecting overlay's internet check starts, by the flow it was opened for.
  listen("FBInviteFriend", &h_FBLoadData::Facebook_InviteLoading);
  listen("FBAskForEnergy", &h_FBLoadData::Facebook_SendAskEnergy);
  listen("Facebook_SendAskEnergy", &h_FBLoadData::Facebook_SendAskEnergy);  // the ask screen's send button
  listen("FBTicketRequest", &h_FBLoadData::Facebook_SendTicketReq);
  listen("FBBragCommon", [this] { send(object(), "FB_Common_Brag_Friend"); });
  listenToLists();
  listenToBrags();
  listen("MainPage_Email", [] {});
  listen("FB_LoginGoal", [] {});
}

Ref<h_FBLoadData> h_FBLoadData::instance() { return sceneObject("menu")->get<h_FBLoadData>(); }

void h_FBLoadData::onEnable() {
  prefs::InvitedOnce.set(1);
  fbModule::loginEvent.subscribe(this, [this](bool status, std::string msg) { loginEvent(status, msg); });
  fbModule::appRequestsEvent.subscribe(
      this, [this](bool status, std::string msg) { appRequestsEvent(status, msg); });
  fbModule::graphRequestEvent.subscribe(
      this, [this](bool status, std::string msg) { graphRequestEvent(status, msg); });
  fbModule::checkInternetEvent.subscribe(this, [this](bool status) { checkInternetEvent(status); });
  fbModule::reauthorizationSucceededEvent.subscribe(this, [this] { reauthorizationEvent(); });
  fbModule::reauthorizationFailedEvent.subscribe(this, [this] { reauthorizationEvent(); });
}

void h_FBLoadData::onDisable() {
  fbModule::loginEvent.unsubscribe(this);
  fbModule::appRequestsEvent.unsubscribe(this);
  fbModule::graphRequestEvent.unsubscribe(this);
  fbModule::checkInternetEvent.unsubscribe(this);
  fbModule::reauthorizationSucceededEvent.unsubscribe(this);
  fbModule::reauthorizationFailedEvent.unsubscribe(this);
}

void h_FBLoadData::onUpdate() {
  backKey();
  if (const ObjectRef tapped = touchedObject(TouchPhase::Ended, kSocialRay)) handleTap(tapped);
}

void h_FBLoadData::backKey() {
  if (isCloseTap || s_touch_handler::allow_backPress || isInResult || isLoginFailedCalled || !FBDetails)
    return;
  if (!input().takeBackKey()) return;
  isCloseTap = true;
  start(contains(FBDetails->name(), "FB_LoginPage") ? Facebook_LoginClose() : Facebook_Close());
}

void h_FBLoadData::tapFeedback(ObjectRef button, bool punch) {
  playSound("MainButton");
  if (punch) punchButton(button);
}

bool h_FBLoadData::handleTap(ObjectRef tapped) {
  const std::string& name = tapped->name();
  hitName = name;
  if (name == "btnFB_Con_Close" && !isInClose) {
    isInClose = true;
    tapFeedback(tapped);
    FB_InLoadingCloseTap();
    return true;
  }
  if (name == "btnFBLoginClose") {
    if (isCloseTap) return false;
    tapFeedback(tapped);
    isCloseTap = true;
    start(Facebook_LoginClose());
    return true;
  }
  if (contains(name, "FB_Close")) {
    if (isCloseTap) return false;
    isCloseTap = true;
    tapFeedback(tapped);
    start(Facebook_Close());
    return true;
  }
  if (contains(name, "FB_BtnOk")) {
    if (isCloseTap) return false;
    tapFeedback(tapped);
    start(Facebook_LoginClose());  // the note's OK
    return true;
  }
  if (!isLoadingOver || isCloseTap) return false;

  if (name == "btnFbLogin") {
    if (!allowClick) return false;
    allowClick = false;
    playSound("MainButton");
    if (s_mainCamera::isInternetAvailable()) {
      start(Facebook_LoginBtn(tapped));
    } else {
      allowClick = true;
      callConnectionError();
    }
    return true;
  }
  if (contains(name, "FB_Btn_DontShow")) {
    if (isBragFriendPost) return false;
    playSound("MainButton");
    const bool hideBrags = prefs::bragEnabledFB.get() != 0;
    prefs::bragEnabledFB.set(hideBrags ? 0 : 1);
    if (FBDetails) {
      if (const ObjectRef mark = FBDetails->findChild("FB_Btn_DontShow/FB_Accept_Done"))
        mark->setActive(hideBrags);
    }
    return true;
  }
  for (const OnlineRow& row : kOnlineRows) {
    if (!contains(name, row.part)) continue;
    if (!row.allowed(*this)) return false;
    tapFeedback(tapped, row.punch);
    if (!s_mainCamera::isInternetAvailable()) {
      callConnectionError();
      return true;
    }
    if (row.takesLock) isCloseTap = true;
    send(object(), row.routine, tapped->name());
    return true;
  }
  if (contains(name, "btn_FB_FR_List")) {
    if (isSeeWhoPlayingTap) return false;
    isSeeWhoPlayingTap = true;
    tapFeedback(tapped);
    if (!s_mainCamera::isInternetAvailable()) {
      isSeeWhoPlayingTap = false;
      callConnectionError();
      return true;
    }
    isCloseTap = true;
    send(object(), "Facebook_Who_Friend");
    return true;
  }
  if (contains(name, "btn_FB_InviteFri")) {
    if (isInviteFriend) return false;
    tapFeedback(tapped);
    if (!s_mainCamera::isInternetAvailable()) {
      callConnectionError();
      return true;
    }
    isCloseTap = true;
    send(object(), "Facebook_BtnInvite");
    return true;
  }
  return false;
}

void h_FBLoadData::FB_Ask_For_Energy() {
  if (fbModule::userLoggedIn()) {
    if (isAskForEnergy) return;
    isAskForEnergy = true;
    return FB_InLoadLoadOpen();
  }
  isLoadingOver = true;
  if (prefs::FBLoginSucFirst.get() == 0) isloginFirstTime = true;
  Facebook_LoginPage();
}

void h_FBLoadData::FacebookLogin() {
  isLoginPage = true;
  FB_InLoadLoadOpen();
}

void h_FBLoadData::labPassLogin() {
  if (isLabpass) return;
  isLabpass = true;
  isLoginPage = true;
  FB_InLoadLoadOpen();
}

void h_FBLoadData::FB_Ticket_Req() {
  if (!fbModule::userLoggedIn()) return labPassLogin();
  if (isTicketReqOpen) return;
  isTicketReqOpen = true;
  isLabpass = true;
  FB_InLoadLoadOpen();
}

void h_FBLoadData::MainPage_InviteFri() {
  if (fbModule::userLoggedIn()) {
    s_touch_handler::openPopupTime = kOpenOrdinary;
    isInviteFriend = true;
    FB_Last_DisScreen = "Main Menu";
    return FB_InLoadLoadOpen();
  }
  isMainScreen = true;
  Facebook_LoginPage();
}

// The result panels hand over here and nothing opens, so the panel that did gets its taps back.
void h_FBLoadData::FBLevelComplete() {
  const std::string panel = std::exchange(FB_lastScreen, "");
  if (panel == "levelComplete") sendOptional(sceneObject("menu")->findChild("level_completed"), "setBool");
  if (panel == "FinallevelComplete") sendOptional(find("allLevelComplete(Clone)"), "setBool");
  if (panel == "levelFailed") sendOptional(find("level_failed(Clone)"), "setBool");
}

}  // namespace game
