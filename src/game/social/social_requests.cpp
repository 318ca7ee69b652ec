// Requests to friends: invites, energy asked and sent, and lab passes asked. Each needs a login; without
// one it ends at the connecting overlay. The facade's answer is credited to the first request that is out.

#include <algorithm>

#include "game/energy_goals/goals_screen.h"
#include "game/menus/lab_map_scroll.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/preference.h"
#include "game/shell/wallet.h"
#include "game/social/social_data.h"
#include "game/social/social_facade.h"
#include "game/social/social_prefs.h"
#include "game/ui/buttons.h"
#include "platform/device.h"

namespace game {
namespace {

// A row's object is named with this prefix and the row's Index, as in "FB_SendContainer_4".
// Facebook_Touch() reads the number back out of the name, and Facebook_SuccesSendLife() rebuilds
// the name to find the object.
constexpr std::string_view kEnergyRow = "FB_SendContainer_";
// This and kEnergySent are values of FriendsData::Id, which serves here as the row's state: 1
// while energy may be sent, 3 once it has been.
constexpr int kCanSendEnergy = 1;
constexpr int kEnergySent = 3;
// As an index it selects every row still in state 1, so that one request goes to them all.
constexpr int kEveryRow = -1;
constexpr int kInviteCoins = 50;
constexpr int kInviteGems = 2;
// Seconds between the end of a dialog and the release of the popup flag.
constexpr float kDialogEndWait = 0.3f;

// Where a request from a list was started, by the list's name.
constexpr std::pair<std::string_view, std::string_view> kListScreens[] = {
    {"FB_LabList", "Facebook Friends At Lab"},
    {"FB_LevelList", "Facebook Friends At Level"},
    {"FB_OverAllList", "Facebook See Who is Playing"},
};

// Asking for energy or for a lab pass ends silently when this is false; inviting and sending
// energy make their own checks and open the login overlay.
bool onlineAndLoggedIn() { return s_mainCamera::isInternetAvailable() && fbModule::userLoggedIn(); }

// "I Have" for a player the network has not named, else the first word of the name and "Has".
std::string inviter() {
  if (fbModule::meName == "0") return "I Have";
  const std::string_view name = fbModule::meName;
  // For "Ann Lee" this gives "Ann Has". Without a space, find() returns npos and substr() keeps
  // the entire name.
  return std::string(name.substr(0, name.find(' '))) + " Has";
}

// The friends whose flag says they may not be asked again yet.
std::vector<std::string> excluded(bool fbModule::FacebookFriendsData::*allowed) {
  std::vector<std::string> ids;
  // The caller picks the flag by member pointer, so the same loop serves energy (canAskForLife)
  // and lab passes (canSendTicket). With no friends loaded the result is empty.
  for (const auto& entry : fbModule::data) {
    if (!(entry.*allowed)) ids.push_back(entry.id);
  }
  return ids;
}

// Empty both when the screen is missing and when it is inactive, so the callers pass the result
// straight to sendOptional(). The scene must hold a "menu" object, which is used without a test.
ObjectRef shownPowerScreen() {
  const ObjectRef screen = sceneObject("menu")->findChild("power_screen");
  return screen && screen->active() ? screen : ObjectRef();
}

std::string energyStoryImage() {
  return fmt::format("https://{}/fb/Send-energy-To-Friends.png", platform::device().settings().webHost);
}

}  // namespace

// With no locked lab left this is "1". Each request sends the number along as its data.
std::string h_FBLoadData::Facebook_LabNumber() { return std::to_string(firstLockedLab().value_or(1)); }

Routine h_FBLoadData::Facebook_BtnInvite() {
  co_await seconds(0.3);
  // The login is tested after the wait, so the state that counts is the one at the end of the 0.3
  // seconds.
  if (!fbModule::userLoggedIn()) {
    isLoginPage = true;
    FB_InLoadLoadOpen();
    co_return;
  }
  if (isInviteFriend) co_return;
  // Taps in quick succession each start this routine, but the first to get here sets the flag and
  // the rest stop above. Close_NativeFacebook() clears it, after a success as after a failure.
  isInviteFriend = true;
  if (FBDetails) {
    // A details screen whose name holds none of these parts leaves FB_Last_DisScreen as it was.
    for (const auto& [part, screen] : kListScreens) {
      if (contains(FBDetails->name(), part)) FB_Last_DisScreen = screen;
    }
  }
  Facebook_InviteLoading();
}

void h_FBLoadData::Facebook_Touch(std::string hitName) {
  if (!contains(hitName, kEnergyRow) || isCloseTap) return;
  const std::optional<int> row = parseInt(hitName.substr(hitName.find(kEnergyRow) + kEnergyRow.size()));
  // The number is a position in listFriendData here, but Facebook_SendEnergy() compares it with
  // the row's Index, so a row's Index must equal its position.
  if (!row || *row < 0 || *row >= std::ssize(listFriendData)) return;
  if (listFriendData[*row].Id != kCanSendEnergy) return;
  // Shuts out further row taps while this one is under way. Facebook_SuccesSendLife() releases it,
  // and so does a failed answer.
  isCloseTap = true;
  if (FBMoveContainer) {
    if (const ObjectRef tapped = FBMoveContainer->findChild(hitName))
      punchScale(tapped, {0.5f, -0.5f, 0}, {.time = 0.5f, .ease = Ease::Linear});
  }
  playSound("MainButton");
  Facebook_SendEnergy(*row);
}

void h_FBLoadData::Facebook_SendEnergy(int index) {
  if (!s_mainCamera::isInternetAvailable()) return callConnectionError();
  if (!fbModule::userLoggedIn()) {
    isLoginPage = true;
    FB_InLoadLoadOpen();
    return;
  }
  // While a send is out, friends_id has to keep its recipients, because Facebook_SuccesSendLife()
  // finds the rows by them; a second send would replace them.
  if (isSendLife) return;
  friends_id.clear();
  // With rows 0, 1 and 2 in states 1, 3 and 1, kEveryRow collects rows 0 and 2, while index 1
  // collects nobody and no request goes out.
  for (const FriendsData& row : listFriendData) {
    if (row.Id == kCanSendEnergy && (index == kEveryRow || row.Index == index))
      friends_id.push_back(row.friendUid);
  }
  if (friends_id.empty()) return;
  fbModule::inviteFriendsTitle = "You Just Got An Energy In Grimsprawl.";
  fbModule::inviteFriendsMessage =
      fbModule::meName + " Sent You An Energy In Grimsprawl! Have Fun & Kill More Zombies.";
  // Set before the call, so that appRequestsEvent() finds it however soon the answer comes.
  isSendLife = true;
  fbModule::appRequests(friends_id, "send", Facebook_LabNumber());
}

void h_FBLoadData::Facebook_InviteLoading() {
  // The list goes out empty: an invite names no recipients of its own.
  friends_id.clear();
  fbModule::inviteFriendsTitle = "Invited You To Play Grimsprawl!";
  fbModule::inviteFriendsMessage =
      inviter() + " Invited You To Play Grimsprawl - An Exciting Zombie Killing Game.";
  // appRequestsEvent() reads only a status from the answer, so this flag is what tells it that an
  // invite was out.
  isSendInviteFrined = true;
  isInClose = false;
  fbModule::appRequests(friends_id, "invite", Facebook_LabNumber());
}

void h_FBLoadData::Facebook_SendAskEnergy() {
  if (!onlineAndLoggedIn()) return;
  friends_id.clear();
  fbModule::inviteFriendsTitle = "Ask For Energy";
  fbModule::inviteFriendsMessage = fbModule::meName + " Has Asked For Energy To Continue Playing.";
  isSendAsklife = true;
  isInClose = false;
  // friends_id stays empty here, and the friends who may not be asked travel separately as the
  // last argument.
  fbModule::appRequests(friends_id, "ask", Facebook_LabNumber(),
                        excluded(&fbModule::FacebookFriendsData::canAskForLife));
}

void h_FBLoadData::Facebook_SendTicketReq() {
  if (!onlineAndLoggedIn()) return;
  friends_id.clear();
  // Read once, so that the title, the message and the request's data all name the same lab.
  const std::string lab = Facebook_LabNumber();
  fbModule::inviteFriendsTitle = fmt::format("I need Your Help To Unlock Lab {} In Grimsprawl", lab);
  fbModule::inviteFriendsMessage = fmt::format("I Need To Unlock Lab {}! Can You Please Help Me Out?", lab);
  isTicketReq = true;
  isInClose = false;
  fbModule::appRequests(friends_id, "ticket_requested", lab,
                        excluded(&fbModule::FacebookFriendsData::canSendTicket));
}

void h_FBLoadData::appRequestsEvent(bool status, const std::string&) {
  // One answer settles one request. The flags are tested in the order invite, ask, lab pass,
  // energy, brag, and the first that is set wins, so a new kind of request needs both a flag and a
  // place in this chain.
  if (status) {
    if (isSendInviteFrined) {
      isInClose = false;
      sendOptional(shownPowerScreen(), "FB_SetBool");
      Facebook_SuccessInviteFriend();
      isSendInviteFrined = false;
    } else if (isSendAsklife) {
      isInClose = false;
      Facebook_SuccessAskLife();
      isSendAsklife = false;
    } else if (isTicketReq) {
      isInClose = false;
      Facebook_SuccessSendTicket();
      isTicketReq = false;
    } else if (isSendLife) {
      isSendLife = false;
      Facebook_SuccesSendLife();
    } else if (isBragFriendPost) {
      isBragFriendPost = false;
      send(object(), "Facebook_BragPostSucessfully");
    }
    // Cleared only after the handlers have run, since the one for sent energy still looks up its
    // rows by these ids.
    friends_id.clear();
    sendMsgFbLoad.clear();
    return;
  }
  isInClose = false;
  // A failed energy send closes no dialog; it just loses its flags below, after which the rows
  // take taps again.
  if (isSendInviteFrined) {
    sendOptional(shownPowerScreen(), "FB_SetBool");
    Close_NativeFacebook();
  } else if (isSendAsklife || isTicketReq || isBragCommMsg) {
    Close_NativeFacebook();
  }
  // Unlike a success, a failure drops the flags of all the requests, not just of the first one
  // found.
  isSendInviteFrined = isSendLife = isSendAsklife = isTicketReq = false;
  isCloseTap = isBragCommMsg = isBragFriendPost = false;
}

void h_FBLoadData::Facebook_SuccessInviteFriend() {
  // The bonus is paid on a success, not on the tap, so an invite that fails leaves it due.
  if (prefs::InvitedOnce.get() == 0) {
    changeBalance(Currency::Coins, kInviteCoins);
    changeBalance(Currency::Gems, kInviteGems);
    if (FBDetails) destroy(FBDetails->findChild("FB_InviGems"));
  }
  prefs::InvitedOnce.set(1);
  isSendInviteFrined = false;
  Close_NativeFacebook();
}

void h_FBLoadData::Facebook_SuccessAskLife() {
  isSendAsklife = false;
  friends_id.clear();
  isAskForEnergy = false;
  Close_NativeFacebook();
}

void h_FBLoadData::Facebook_SuccessSendTicket() {
  isTicketReq = false;
  friends_id.clear();
  if (isLabpass) labPassFailed();
  Close_NativeFacebook();
}

// A row that has had its energy takes no more taps and says so.
void h_FBLoadData::Facebook_SuccesSendLife() {
  if (onlineAndLoggedIn())
    fbModule::postingSentEnergyStory(" ", energyStoryImage(), "Use energy to play & shoot some zombies.");
  ++CountSendLife;
  // Matching by friendUid lets the same loop serve one recipient or many.
  for (FriendsData& row : listFriendData) {
    if (std::ranges::find(friends_id, row.friendUid) == friends_id.end()) continue;
    row.Id = kEnergySent;
    const ObjectRef rowObject = FBMoveContainer
                                    ? FBMoveContainer->findChild(fmt::format("{}{}", kEnergyRow, row.Index))
                                    : ObjectRef();
    // The state was changed above, so a row without an object on screen still counts as sent, and
    // a later send skips it.
    if (!rowObject) continue;
    if (rowObject->collider()) rowObject->collider()->setEnabled(false);
    if (const ObjectRef button = rowObject->findChild("FB_Btn_Energy"); button && button->sprite())
      button->sprite()->show("energy-sent");
  }
  isCloseTap = false;
  friends_id.clear();
}

// The common end of a request's dialog. It frees the flags that keep a new invite or row tap out,
// then closes the overlay. The menus' click lock is released only outside a level.
void h_FBLoadData::Close_NativeFacebook() {
  if (isLabpass) labPassFailed();
  isCloseTap = isTicketReqOpen = isAskForEnergy = isInviteFriend = isBragCommMsg = false;
  if (Scroller::ScreenCalled == "FaceBook") start(setMainScreenVar(), "setMainScreenVar");
  if (!inLevel()) s_menu_scroll::do_click = 0;
  FB_InLoadingClose();
}

Routine h_FBLoadData::setMainScreenVar() {
  // The screen's name and the popup flag stay in force through this wait, so whatever tests them
  // still sees a popup just after the dialog ends.
  co_await seconds(kDialogEndWait);
  Scroller::ScreenCalled.clear();
  s_menu_scroll::pop_up_Flag = false;
  // Close_NativeFacebook() has already released the lock; this also undoes one taken during the
  // wait.
  if (!inLevel()) s_menu_scroll::do_click = 0;
}

}  // namespace game
