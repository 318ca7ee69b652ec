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

// Looks the component up at each call and keeps no copy, so "menu" must be in the scene by then.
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

// The facade's events are static and outlive this component, and the handlers capture this. A
// subscription left behind would call into a frame that is disabled or gone, so a new one in
// onEnable() needs its line here.
void h_FBLoadData::onDisable() {
  fbModule::loginEvent.unsubscribe(this);
  fbModule::appRequestsEvent.unsubscribe(this);
  fbModule::graphRequestEvent.unsubscribe(this);
  fbModule::checkInternetEvent.unsubscribe(this);
  fbModule::reauthorizationSucceededEvent.unsubscribe(this);
  fbModule::reauthorizationFailedEvent.unsubscribe(this);
}

void h_FBLoadData::onUpdate() {
  // The back key goes first. When it starts a close it sets isCloseTap, and while that is set a
  // tap in the same update gets no answer except from the overlay's own close.
  backKey();
  if (const ObjectRef tapped = touchedObject(TouchPhase::Ended, kSocialRay)) handleTap(tapped);
}

void h_FBLoadData::backKey() {
  // The flags are tested before the key is taken, so a press the frame can't use is not taken
  // here. FBDetails must exist because its name picks the close below.
  if (isCloseTap || s_touch_handler::allow_backPress || isInResult || isLoginFailedCalled || !FBDetails)
    return;
  if (!input().takeBackKey()) return;
  isCloseTap = true;
  start(contains(FBDetails->name(), "FB_LoginPage") ? Facebook_LoginClose() : Facebook_Close());
}

void h_FBLoadData::tapFeedback(ObjectRef button) {
  playSound("MainButton");
  punchButton(button);
}

// One row of the tap table: the name it answers, by the whole or a part; when it may act; and what it does.
// Where `allowed` fails the tap ends unanswered, unless the row lets the later rows look. A row without an
// action ends the tap when it is allowed. The rows of the lists, brags and requests start `routine` on
// "menu" by name.
struct h_FBLoadData::TapRow {
  enum Match { Is, Contains, Any };
  enum Refused { Ends, GoesOn };

  bool matches(std::string_view name) const {
    return match == Any || (match == Is ? name == part : contains(name, part));
  }

  Match match;
  std::string_view part;
  bool (*allowed)(const h_FBLoadData&);
  void (h_FBLoadData::*act)(const TapRow&, ObjectRef);
  Refused refused = Ends;
  // Read by goOnline(), so a row with that action must name one.
  const char* routine = nullptr;
  // Makes goOnline() set isCloseTap before it sends, which shuts out further taps on the rows
  // below the busy one.
  bool takesLock = false;
};

namespace {

bool noBragOut(const h_FBLoadData& frame) { return !frame.isBragFriendPost; }
bool noBragNorLock(const h_FBLoadData& frame) { return !frame.isBragFriendPost && !frame.isCloseTap; }
bool askingEnergy(const h_FBLoadData& frame) { return frame.isAskForEnergy && !frame.isSendAsklife; }
bool always(const h_FBLoadData&) { return true; }
bool noCloseYet(const h_FBLoadData& frame) { return !frame.isCloseTap; }
bool overlayOpen(const h_FBLoadData& frame) { return !frame.isInClose; }
// Reads the other way round from its neighbours: true means stop. Its row has no action, so a busy
// frame ends the tap there, while a free one refuses the row and GoesOn leads to the rows below.
bool busy(const h_FBLoadData& frame) { return !frame.isLoadingOver || frame.isCloseTap; }
bool loginFree(const h_FBLoadData& frame) { return frame.allowClick; }
bool noWhoPlaying(const h_FBLoadData& frame) { return !frame.isSeeWhoPlayingTap; }
bool noInvite(const h_FBLoadData& frame) { return !frame.isInviteFriend; }

}  // namespace

// In order: the closes answer even while a list is being built, the rest only while the frame is free.
const std::vector<h_FBLoadData::TapRow>& h_FBLoadData::tapRows() {
  // The first matching row that doesn't pass the tap on settles it. For "FB_Btn_Brag_Fr_3" on a
  // free frame the first four rows don't match, the Any row lets it by, and the brag row sends
  // "Facebook_Send_Brag" with that name. With isLoadingOver false the same tap ends at the Any
  // row, so a button that must work during loading belongs above it.
  static const std::vector<TapRow> rows{
      {TapRow::Is, "btnFB_Con_Close", overlayOpen, &h_FBLoadData::closeOverlay, TapRow::GoesOn},
      {TapRow::Is, "btnFBLoginClose", noCloseYet, &h_FBLoadData::closeLoginPage},
      {TapRow::Contains, "FB_Close", noCloseYet, &h_FBLoadData::closeScreen},
      {TapRow::Contains, "FB_BtnOk", noCloseYet, &h_FBLoadData::takeNote},
      {TapRow::Any, "", busy, nullptr, TapRow::GoesOn},
      {TapRow::Is, "btnFbLogin", loginFree, &h_FBLoadData::logIn},
      {TapRow::Contains, "FB_Btn_DontShow", noBragOut, &h_FBLoadData::flipBrags},
      {TapRow::Contains, "FB_Btn_Brag_Fr", noBragOut, &h_FBLoadData::goOnline, TapRow::Ends,
       "Facebook_Send_Brag"},
      {TapRow::Contains, "FB_Btn_AllBrag_Fr", noBragOut, &h_FBLoadData::goOnline, TapRow::Ends,
       "Facebook_Send_AllBrag"},
      {TapRow::Contains, "btn_FB_Brag_FR", noBragNorLock, &h_FBLoadData::goOnline, TapRow::Ends,
       "Facebook_Send_Brag_Common", true},
      {TapRow::Contains, "FB_Btn_SendEnergy", askingEnergy, &h_FBLoadData::goOnline, TapRow::Ends,
       "Facebook_SendAskEnergy"},
      {TapRow::Contains, "FBLevelDialog_", always, &h_FBLoadData::goOnline, TapRow::Ends,
       "Facebook_LevelList"},
      {TapRow::Contains, "btn_FB_FR_List", noWhoPlaying, &h_FBLoadData::seeWhoPlays},
      {TapRow::Contains, "btn_FB_InviteFri", noInvite, &h_FBLoadData::invite},
  };
  return rows;
}

// Returns true if an action ran, even one that then found no internet. hitName is also kept for a
// tap that no row answers.
bool h_FBLoadData::handleTap(ObjectRef tapped) {
  hitName = tapped->name();
  for (const TapRow& row : tapRows()) {
    if (!row.matches(hitName)) continue;
    if (!row.allowed(*this)) {
      if (row.refused == TapRow::GoesOn) continue;
      return false;
    }
    if (!row.act) return false;
    (this->*row.act)(row, tapped);
    return true;
  }
  return false;
}

void h_FBLoadData::closeOverlay(const TapRow&, ObjectRef button) {
  // Set first so that a second tap on the overlay's close is refused by overlayOpen().
  isInClose = true;
  tapFeedback(button);
  FB_InLoadingCloseTap();
}

void h_FBLoadData::closeLoginPage(const TapRow&, ObjectRef button) {
  tapFeedback(button);
  isCloseTap = true;
  start(Facebook_LoginClose());
}

void h_FBLoadData::closeScreen(const TapRow&, ObjectRef button) {
  isCloseTap = true;
  tapFeedback(button);
  start(Facebook_Close());
}

// The note's OK.
void h_FBLoadData::takeNote(const TapRow&, ObjectRef button) {
  tapFeedback(button);
  start(Facebook_LoginClose());
}

void h_FBLoadData::logIn(const TapRow&, ObjectRef button) {
  // Locks the button before the check. Offline it is released again so that the player can retry;
  // online this method leaves it held.
  allowClick = false;
  playSound("MainButton");
  if (s_mainCamera::isInternetAvailable()) {
    start(Facebook_LoginBtn(button));
  } else {
    allowClick = true;
    callConnectionError();
  }
}

void h_FBLoadData::flipBrags(const TapRow&, ObjectRef) {
  playSound("MainButton");
  // The setting says whether brags are shown and the tick whether they are hidden, so they are
  // opposites: from 1 the setting goes to 0 and the tick comes on, from 0 it goes to 1 and the
  // tick goes off.
  const bool hideBrags = prefs::bragEnabledFB.get() != 0;
  prefs::bragEnabledFB.set(hideBrags ? 0 : 1);
  if (!FBDetails) return;
  if (const ObjectRef mark = FBDetails->findChild("FB_Btn_DontShow/FB_Accept_Done"))
    mark->setActive(hideBrags);
}

void h_FBLoadData::goOnline(const TapRow& row, ObjectRef button) {
  tapFeedback(button);
  if (!s_mainCamera::isInternetAvailable()) return callConnectionError();
  // Taken after the internet check, so an offline tap leaves the frame free, and before the send,
  // so the lock is in place when the routine begins.
  if (row.takesLock) isCloseTap = true;
  send(object(), row.routine, button->name());
}

void h_FBLoadData::seeWhoPlays(const TapRow&, ObjectRef button) {
  isSeeWhoPlayingTap = true;
  tapFeedback(button);
  if (!s_mainCamera::isInternetAvailable()) {
    // The flag went up before the check and would otherwise make noWhoPlaying() refuse the next
    // tap.
    isSeeWhoPlayingTap = false;
    return callConnectionError();
  }
  isCloseTap = true;
  send(object(), "Facebook_Who_Friend");
}

void h_FBLoadData::invite(const TapRow&, ObjectRef button) {
  tapFeedback(button);
  if (!s_mainCamera::isInternetAvailable()) return callConnectionError();
  isCloseTap = true;
  send(object(), "Facebook_BtnInvite");
}

void h_FBLoadData::FB_Ask_For_Energy() {
  if (fbModule::userLoggedIn()) {
    // A repeated message must not open the overlay again while the flow is running.
    if (isAskForEnergy) return;
    isAskForEnergy = true;
    return FB_InLoadLoadOpen();
  }
  // While this is false the Any row swallows taps on the login button, so it is set before the
  // page opens.
  isLoadingOver = true;
  if (prefs::FBLoginSucFirst.get() == 0) isloginFirstTime = true;
  Facebook_LoginPage();
}

void h_FBLoadData::FacebookLogin() {
  // Set before the overlay opens, because the overlay serves several flows and the flags tell them
  // apart.
  isLoginPage = true;
  FB_InLoadLoadOpen();
}

void h_FBLoadData::labPassLogin() {
  // Doubles as the guard against a second overlay. FB_Ticket_Req() sets isLabpass too, so a login
  // message arriving during a ticket request is dropped.
  if (isLabpass) return;
  isLabpass = true;
  isLoginPage = true;
  FB_InLoadLoadOpen();
}

void h_FBLoadData::FB_Ticket_Req() {
  // A logged-out player gets the login first. isTicketReqOpen stays down, so the request can be
  // made again afterwards.
  if (!fbModule::userLoggedIn()) return labPassLogin();
  if (isTicketReqOpen) return;
  isTicketReqOpen = true;
  isLabpass = true;
  FB_InLoadLoadOpen();
}

void h_FBLoadData::MainPage_InviteFri() {
  if (fbModule::userLoggedIn()) {
    isInviteFriend = true;
    FB_Last_DisScreen = "Main Menu";
    return FB_InLoadLoadOpen();
  }
  isMainScreen = true;
  Facebook_LoginPage();
}

// The result panels hand over here and nothing opens, so the panel that did gets its taps back.
void h_FBLoadData::FBLevelComplete() {
  // Emptying the name as it is read makes the answer go out once: a second message finds "" and
  // matches no panel.
  const std::string panel = std::exchange(FB_lastScreen, "");
  if (panel == "levelComplete") sendOptional(sceneObject("menu")->findChild("level_completed"), "setBool");
  if (panel == "FinallevelComplete") sendOptional(find("allLevelComplete(Clone)"), "setBool");
  if (panel == "levelFailed") sendOptional(find("level_failed(Clone)"), "setBool");
}

}  // namespace game
