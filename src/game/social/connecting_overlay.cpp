// The connecting overlay of a login attempt, and what a login result would set off. The facade answers only
// the internet check, so an attempt ends when the player closes the overlay.

#include <algorithm>

#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/social/list_scroller.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/social/social_prefs.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kOverlayZ = -9.3f;
constexpr float kCloseButtonDelay = 2;
constexpr float kPanelRearmDelay = 3;

constexpr IntPreference fb_once_showed{"fb_once_showed"};
constexpr IntPreference reauthorize{"reauthorize"};
constexpr TextPreference FBLoginId{"FBLoginId"};

// Empty when the screen is missing or hidden, so callers need a single test for both.
ObjectRef shownPowerScreen() {
  const ObjectRef screen = sceneObject("menu")->findChild("power_screen");
  return screen && screen->active() ? screen : ObjectRef();
}

void rearmShownWinPanel() {
  const ObjectRef panel = sceneObject("menu")->findChild("level_completed");
  if (panel && panel->active()) send(panel, "setBool");
}

// startTouch is shared by the lists, so it is changed only when the current container really has a
// scroller.
bool listScrolls(ObjectRef container) { return container && container->get<scroller_FB>(); }

}  // namespace

void h_FBLoadData::FB_InLoadLoadOpen() {
  // No overlay opens: whoever asked for it must not wait for its close.
  if (isCloseTap || !s_mainCamera::isInternetAvailable()) {
    sendOptional(shownPowerScreen(), "FB_SetBool");
    if (isLabpass) labPassFailed();
    return;
  }
  FB_InLoading = instantiate("FB_Prefeb/FB_Loading_Black");
  FB_InLoading->setLocalPosition({0, 0, kOverlayZ});
  const ObjectRef content = instantiate("FB_Prefeb/FB_Connecting", FB_InLoading);
  content->setName("FB_Connectiong");
  // The close button appears after two seconds, and the win panel is rearmed then and again at
  // three.
  start(FB_InCloseDisplay(), "FB_InCloseDisplay");
  start(FB_CompletedDisplay());
  // Set before the check goes out, because checkInternetEvent drops an answer that finds
  // isInResult false.
  isInResult = true;
  isInClose = false;
  isInLoading = true;
  if (listScrolls(FBMoveContainer)) scroller_FB::startTouch = false;
  after(
      0.05, [] { send(mainCamera(), "InterNetCheck"); }, "CalledLogin1");
}

Routine h_FBLoadData::FB_InCloseDisplay() {
  co_await seconds(kCloseButtonDelay);
  // The overlay may have been closed during the wait.
  if (FB_InLoading) FB_InLoading->child("FB_Connectiong/btnFB_Con_Close")->setActive(true);
  rearmShownWinPanel();
}

// Started without a name, so the stop in FB_InLoadingCloseTap does not reach it: the win panel is
// rearmed even when the overlay was closed early.
Routine h_FBLoadData::FB_CompletedDisplay() {
  co_await seconds(kPanelRearmDelay);
  rearmShownWinPanel();
}

void h_FBLoadData::checkInternetEvent(bool status) {
  // One answer is taken for each opening of the overlay; a repeated one ends here.
  if (!isInResult) return;
  isInResult = false;
  if (!status) {
    FB_InLoadingClose();
    LoginFailed_Dailog();
    isloginFirstTime = false;
    isInLoading = false;
    return;
  }
  if (!isInLoading) return;
  isInClose = true;
  isInLoading = false;
  // The first flag set decides what goes on, in this order, and the rest are not looked at. With
  // none set the overlay just stays up.
  if (isInviteFriend) return send(object(), "FBInviteFriend");
  if (isAskForEnergy) return send(object(), "FBAskForEnergy");
  if (isTicketReqOpen) return send(object(), "FBTicketRequest");
  if (isBragCommMsg) return send(object(), "FBBragCommon");
  if (isLoginPage) FacebookLogin_Loading();
}

void h_FBLoadData::FacebookLogin_Loading() {
  // isCloseTap serves as the lock of a running login: a second call is dropped until the result
  // arrives or the overlay is closed.
  if (isCloseTap) return;
  isCloseTap = true;
  send(mainCamera(), "initializeFacebook");
  isInClose = false;
}

void h_FBLoadData::FB_InLoadingCloseTap() {
  isCloseTap = false;
  // The lists scroll again, whoever closed the overlay.
  if (listScrolls(FBMoveContainer)) scroller_FB::startTouch = true;
  if (FB_InLoading) {
    // If left running, this timer would show the close button too early on an overlay opened
    // within its two seconds.
    stop("FB_InCloseDisplay");
    destroy(FB_InLoading);
    FB_InLoading = {};
    sendOptional(shownPowerScreen(), "FB_SetBool");
  }
  if (isLabpass) labPassFailed();
}

// Frees the lab pass popups to be tapped again, preferring the free-gems one to the other new one.
// It clears isLabpass, so calling it twice sends nothing more and only resets isCloseTap.
void h_FBLoadData::labPassFailed() {
  if (isLabpass) {
    const ObjectRef freeGems = find("labPass_pop_up_free_gems(Clone)");
    sendOptional(freeGems ? freeGems : find("labPass_pop_up_New(Clone)"), "setBool");
    sendOptional(find("labPass_pop_up(Clone)"), "setBool");
  }
  isCloseTap = false;
  isLabpass = false;
}

// Closes the overlay from code, where FB_InLoadingCloseTap answers the player. A pending
// invitation, energy or ticket request goes on to Close_NativeFacebook; only without one is a
// waiting lab pass released here.
void h_FBLoadData::FB_InLoadingClose() {
  if (FB_lastScreen == "NoLeftEnergy") sendOptional(find("energy_pop_up(Clone)"), "DisplayAskFriend");
  if (listScrolls(FBMoveContainer)) scroller_FB::startTouch = true;
  isLoginPage = false;
  isInClose = true;
  if (FB_InLoading) destroy(FB_InLoading);
  FB_InLoading = {};
  if (isInviteFriend || isAskForEnergy || isTicketReqOpen) {
    send(object(), "Close_NativeFacebook");
  } else if (isLabpass) {
    labPassFailed();
  }
}

void h_FBLoadData::loginEvent(bool status, const std::string&) {
  if (!status) {
    isCloseTap = false;
    FB_InLoadingClose();
    LoginFailed_Dailog();
    if (const ObjectRef screen = shownPowerScreen()) {
      send(screen, "FB_SetBool");
    } else if (isLabpass) {
      labPassFailed();
    }
    isLabpass = false;
    isLoginStatus = false;
    isCloseTap = false;
    return;
  }
  if (fb_once_showed.get() == 0) fb_once_showed.set(1);
  prefs::fb_once_showed_Done.set(1);
  prefs::FbLoggedIn.set(1);
  isloginFirstTime = false;
  // While reauthorize is 0, the rest of the login waits for LoginSuccess_NotReautho or
  // reauthorizationEvent, whichever comes first.
  if (reauthorize.get() == 0) return start(LoginSuccess_NotReautho(), "LoginSuccess_NotReautho");

  FB_InLoadingClose();
  if (prefs::FBLoginSuc.get() == 0) {
    isLoginStatus = true;
    prefs::FBLoginSuc.set(1);
    if (const ObjectRef screen = shownPowerScreen()) {
      send(mainCamera(), "getFriendsData");
      FB_First_Login();
    } else {
      start(Facebook_Loading_L());
    }
  } else {
    sendOptional(find("labPass_pop_up(Clone)"), "UpdateAskTicket");
    // On a later login a waiting lab pass comes first, then the power screen, then an open social
    // screen, which is closed.
    if (prefs::FBLoginSucFirst.get() > 0) {
      if (isLabpass) {
        isLoginStatus = true;
        start(Facebook_Loading_L());
      } else if (shownPowerScreen()) {
        send(mainCamera(), "getFriendsData");
        FB_First_Login();
      } else if (FBDetails) {
        isLoginStatus = true;
        if (FBLoginId.get() != fbModule::me) FBLoginId.set(fbModule::me);
        isCloseTap = true;
        FBDetails->setName("FBClose");
        start(Facebook_Close());
        send(mainCamera(), "getFriendsData");
      }
    }
  }
  isCloseTap = false;
}

// Gives reauthorizationEvent four seconds to arrive, with the close button hidden, and then goes
// on without it. Setting reauthorize to 1 makes a late event return at once.
Routine h_FBLoadData::LoginSuccess_NotReautho() {
  if (FB_InLoading) FB_InLoading->child("FB_Connectiong/btnFB_Con_Close")->setActive(false);
  co_await seconds(4);
  FB_InLoadingClose();
  reauthorize.set(1);
  checkReauthorized();
}

void h_FBLoadData::reauthorizationEvent() {
  if (reauthorize.get() != 0) return;
  // Stopped first, or the timer would run checkReauthorized a second time.
  stop("LoginSuccess_NotReautho");
  FB_InLoadingClose();
  reauthorize.set(1);
  checkReauthorized();
}

void h_FBLoadData::checkReauthorized() {
  isLoginStatus = true;
  prefs::FBLoginSuc.set(1);
  if (!shownPowerScreen() || (FBDetails && FBDetails->name() == "FB_LoginPage")) {
    start(Facebook_Loading_L());
  } else {
    send(mainCamera(), "getFriendsData");
    FB_First_Login();
  }
}

void h_FBLoadData::FB_First_Login() {
  // The preference lets the steps below run once, not at each login.
  if (prefs::FBLoginSucFirst.get() != 0) return;
  prefs::FBLoginSucFirst.set(1);
  if (isLabpass) {
    // Reads isLabpass, so it must run before that flag is cleared. With no locked lab left, the
    // preference keeps its value.
    if (const auto lab = firstLockedLab(kFirstLabWithPass)) prefs::labUnlockwithLogin.set(*lab);
  }
  sendHudRefresh();
  if (isMainScreen) {
    isMainScreen = false;
    sendOptional(sceneObject("menu/main_screen/main_design"), "FB_Update_Lab");
  }
}

// The level and the menus listen for differently spelled messages.
void h_FBLoadData::sendHudRefresh() { send(mainCamera(), inLevel() ? "updateData" : "update_Data"); }

Routine h_FBLoadData::Facebook_Loading_L() {
  if (find("labPass_pop_up_free_gems(Clone)") || find("labPass_pop_up_New(Clone)")) isLabpass = true;
  if (!isLabpass && FBDetails) {
    for (const ObjectRef& part : FBDetails->children()) {
      // Everything but the background goes, to make room for the loading sign.
      if (!contains(part->name(), "Backgrou")) destroy(part);
    }
    FBLoading = instantiate("FB_Prefeb/FB_Loading", FBDetails);
    FBLoading->setLocalPosition({0, 0, FBLoading->localPosition().z});
    FBLoading->setLocalScale({1.5f, 1.5f, 1});
    setText(FBLoading->child("txt_Loading"), "Loading......");
    FBLoading->child("FB_Load1")->setActive(false);
  }
  // With no social screen to return to, the login counts as one for a lab pass. This has to come
  // before FB_First_Login, which picks the lab to unlock by that flag.
  if (!FBDetails && !FBLoading) isLabpass = true;
  FB_First_Login();
  start(FBDetails ? Facebook_SuccessLogin() : Facebook_LoginClose());
  // Emptied before the request, so that its "friendsData" answer does not start
  // Facebook_SuccessLogin again.
  sendMsgFbLoad.clear();
  send(mainCamera(), "getFriendsData");
  co_await seconds(1);
}

Routine h_FBLoadData::Facebook_SuccessLogin() {
  if (fbModule::meScore.empty()) fbModule::meScore.assign(1, '0');
  // An empty or unreadable score counts as level 1.
  const int reached = std::max(parseInt(fbModule::meScore).value_or(0), 1);
  FBLoginId.set(fbModule::me);
  // The note appears only when the account is ahead of this device: last_played_level 5 against a
  // reached level of 9 shows "reach level 9.", capped at lastLevel.
  if (prefs::last_played_level.get() < reached && FBDetails) {
    for (const ObjectRef& part : FBDetails->children()) {
      if (contains(part->name(), "Backg")) destroy(part);
    }
    FB_Note = instantiate("FB_Prefeb/FB_User_Info_2", FBDetails);
    setText(FB_Note->child("txtFBInfo"),
            fmt::format("reach level {}.", std::min(reached, s_mainCamera::lastLevel)));
  }
  // With no note to read, the page closes by itself; with one, only the loading sign goes and the
  // note stays up for the player.
  if (!FB_Note && !isLabpass) {
    start(Facebook_LoginClose());
    co_await seconds(0.5);
  } else {
    if (FBLoading) destroy(FBLoading);
    isCloseTap = false;
    if (isLabpass) start(Facebook_LoginClose());
  }
  isCloseTap = false;
  isLoadingOver = true;
}

void h_FBLoadData::graphRequestEvent(bool status, const std::string& msg) {
  if (msg == "highScore") return status ? Facebook_PostSucessfully() : Facebook_postUnsuccessfull();
  // Friends data finishes a login only while sendMsgFbLoad holds "FB_LoginDetails"; clearing it
  // afterwards keeps the next answer from doing so again.
  if (status && msg == "friendsData" && contains(sendMsgFbLoad, "FB_LoginDetails")) {
    isLoadAppRequest = true;
    start(Facebook_SuccessLogin());
    sendMsgFbLoad.clear();
  }
}

}  // namespace game
