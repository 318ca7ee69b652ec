// The login page, the closing of the social screens and the ways back to what handed over to them.

#include "game/energy_goals/energy_prefs.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/shell/menu_hub.h"
#include "game/shops/coin_shop.h"
#include "game/social/list_scroller.h"
#include "game/social/login_notes.h"
#include "game/social/social_data.h"
#include "game/social/social_list.h"
#include "game/social/social_prefs.h"
#include "game/ui/buttons.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

constexpr IntPreference FBAtLaunch{"FBAtLaunch"};
constexpr float kConnectionSlide = 0.3f;

ObjectRef winPanel() { return sceneObject("menu")->findChild("level_completed"); }

}  // namespace

void h_FBLoadData::Facebook_LoginPage() {
  // Calls within a second of the last opening are dropped, so quick repeated taps do not stack a
  // second page.
  if (isLogincallpage) return;
  isLogincallpage = true;
  after(
      1, [this] { isLogincallpage = false; }, "EnableLoginPageCalled");

  isLoadingOver = true;
  FBAtLaunch.set(1);
  FBDetails = instantiate("prefab/FaceBookScreen");
  // OnConnectionError() looks for this name to choose between the two closing routines.
  FBDetails->setName("FB_LoginPage");
  isCloseTap = false;
  openSocialScreen(FBDetails, kOpenOrdinary);
}

Routine h_FBLoadData::Facebook_LoginBtn(ObjectRef button) {
  // While a close or another exclusive action runs, the tap does nothing but wait a second before
  // the button is freed.
  if (isCloseTap) {
    co_await seconds(1);
  } else {
    punchButton(button);
    co_await seconds(0.5);
    prefs::FBLoginSuc.set(0);
    FBAtLaunch.set(1);
    isLoginPage = true;
    FB_InLoadLoadOpen();
    co_await seconds(1);
  }
  // Reached on both paths, so the login button cannot stay dead.
  allowClick = true;
}

Routine h_FBLoadData::Facebook_LoginClose() {
  isMainScreen = false;
  isCloseTap = true;
  if (find("SettingScreen(Clone)")) {
    // The settings popup hides its login button, so it keeps no label to change.
    if (isLoginStatus) sendOptional(find("SettingScreen(Clone)"), "Successfully_FBLogin");
    // Emptied so that the return step below is skipped: the settings popup is still there to go
    // back to.
    FB_lastScreen.clear();
  }
  if (!FB_lastScreen.empty()) {
    // Runs while the page is still up, so the screen behind is in place before the page leaves.
    // The name is cleared afterwards because the return table reads it.
    returnAfterLoginPage();
    FB_lastScreen.clear();
  }
  // A first login moves from 1 to 2 once. When the way back went through returnToLabPass(), the
  // value is already 2 here.
  if (prefs::FBLoginSucFirst.get() == 1) prefs::FBLoginSucFirst.set(2);
  isloginFirstTime = false;

  if (FBDetails) {
    // Half a second before the closing and half a second after it, so the page is destroyed only
    // once its exit has had time to play.
    co_await seconds(0.5);
    closeSocialScreen(FBDetails, kCloseOrdinary);
    co_await seconds(0.5);
    destroy(FBDetails);
    FBDetails = {};
  }
  // The page let go of the map as it went, a tick after its destruction was asked for; the popup it handed
  // back to still covers the map.
  co_await nextTick();
  const bool handedBack = !inLevel() && find("energy_pop_up(Clone)");
  // Set after the tick above, because the page's destruction would otherwise have the last word on
  // the flag.
  if (find("SettingScreen(Clone)") || handedBack) s_menu_scroll::pop_up_Flag = true;
  // Cleared only now, since returnToLabPass() reads it during the return step.
  isLabpass = false;
  isCloseTap = false;
}

Routine h_FBLoadData::Facebook_Close() {
  isCloseTap = true;
  co_await seconds(0.4);
  // The builder too: a list closed while it loads is not touched again.
  for (const char* list : {"Facebook_LabList", "Facebook_LevelList", "Facebook_Who_Friend",
                           "Facebook_OverAllList", "Display_FBContainer"}) {
    stop(list);
  }
  const ObjectRef powerScreen = sceneObject("menu")->findChild("power_screen");
  if (powerScreen && powerScreen->active()) send(powerScreen, "FB_SetBool");
  if (FBMoveContainer) {
    if (FBDetails) {
      // Tweens are stopped on every part before the list is released, so none goes on moving a row
      // that has been given up.
      for (const ObjectRef& part : FBDetails->tree()) stopTweens(part);
    }
    releaseList(FBMoveContainer);
  }
  CountSendLife = 0;
  FB_Last_DisScreen.clear();
  if (!FB_lastScreen.empty()) {
    returnAfterSocialScreen();
    FB_lastScreen.clear();
  }
  // This flag and isAskForEnergy choose what comes next, so both are reset only after the closing
  // wait.
  if (isAhead_Friend) sendOptional(winPanel(), "continue_animation");
  if (isAskForEnergy) {
    instantiate("prefab/energy_pop_up");
    backdrop()->setActive(true);
  }
  isInviteFriend = false;
  listFriendData.clear();
  isTicketReqOpen = false;
  // The name has to be read here, while the screen still exists.
  if (FBDetails && FBDetails->name() == "FB_TicketList") send(mainCamera(), "continueGameplay");

  if (FBDetails) closeSocialScreen(FBDetails, kCloseOrdinary);
  // The lock opens before the last half second, while the old screen is still on its way out.
  isCloseTap = false;
  co_await seconds(0.5);
  isAskForEnergy = false;
  isAhead_Friend = false;
  isSeeWhoPlayingTap = false;
  isLoadingOver = true;
  if (FBDetails) destroy(FBDetails);
  FBDetails = {};
  FBMoveContainer = {};
}

// The panels that hand over by FB_lastScreen take their taps back; the all-levels panel has no redraw.
void h_FBLoadData::giveBackToPanel(bool reassign) {
  if (FB_lastScreen == "levelComplete") {
    sendOptional(winPanel(), "setBool");
    sendOptional(winPanel(), "reassignData");
  } else if (FB_lastScreen == "FinallevelComplete") {
    sendOptional(find("allLevelComplete(Clone)"), "setBool");
    // The argument matters only for this panel; the levelComplete one is sent its redraw either
    // way.
    if (reassign) sendOptional(find("allLevelComplete(Clone)"), "reassignData");
  } else if (FB_lastScreen == "levelFailed") {
    sendOptional(find("level_failed(Clone)"), "setBool");
  }
}

void h_FBLoadData::returnAfterLoginPage() {
  // Tried in order, and the first match ends the search. A name that neither this table nor
  // giveBackToPanel() knows does nothing.
  if (FB_lastScreen == "levelCompleteNext") return returnToPowerScreen();
  if (FB_lastScreen == "NoLeftEnergy") return returnToEnergyPopup();
  if (FB_lastScreen == "EpisodUnlock") return returnToLabPass();
  if (FB_lastScreen == "FBFirstLaunch") return sendOptional(winPanel(), "setBool");
  giveBackToPanel(true);
}

void h_FBLoadData::returnAfterSocialScreen() {
  // Shorter than the login page's table: "NoLeftEnergy", "EpisodUnlock" and "FBFirstLaunch" have
  // no effect here.
  if (FB_lastScreen == "levelCompleteNext") return returnToPowerScreen();
  giveBackToPanel(true);
}

void h_FBLoadData::returnToPowerScreen() {
  const ObjectRef screen = powerScreen();
  screen->setActiveWithDescendants(true);
  send(screen, "checkForPowerUnlock");
  openPopup(screen, kOpenOrdinary);
  backdrop()->setActive(true);
}

void h_FBLoadData::returnToEnergyPopup() {
  const std::string stored = prefs::NoEnergyLastScreen.get();
  // Stored text that names no route is logged by the lookup, and taken as nothing stored.
  if (const auto cameFrom = stored.empty() ? std::nullopt : routeStoredAs(stored)) {
    ShopDetails_Weapon::last_Screen = *cameFrom;
    const ObjectRef popup = instantiate("prefab/energy_pop_up");
    shopContainer()->setActive(true);
    send(shopContainer(), "OnBackPress", popup);
    // Emptied after use, so the next return does not follow the same route again.
    prefs::NoEnergyLastScreen.set("");
    return;
  }
  if (const ObjectRef open = find("energy_pop_up(Clone)")) return sendOptional(open, "DisplayAskFriend");
  const ObjectRef popup = openPopup("prefab/energy_pop_up", kOpenOrdinary);
  backdrop()->setActive(true);
  sendOptional(popup, "DisplayAskFriend");
}

void h_FBLoadData::returnToLabPass() {
  // A first login leaves the backdrop as it is; only later logins started from a lab-pass popup
  // take it down.
  if (prefs::FBLoginSucFirst.get() == 1) {
    prefs::FBLoginSucFirst.set(2);
  } else if (isLabpass) {
    fadeTo(backdrop(), 0, {.time = 0.1f, .ease = Ease::Linear});
    backdrop()->setActive(false);
  }
  // The free-gems offer is over after a login, so that popup is swapped for the ordinary one.
  if (const ObjectRef freeGems = find("labPass_pop_up_free_gems(Clone)")) {
    closePopup(freeGems, kStacked);
    openPopup("prefab/labPass_pop_up_New", kStacked);
  }
}

void h_FBLoadData::callConnectionError() {
  isCloseTap = true;
  const ObjectRef note = instantiate("prefab/FBConnectionError");
  if (const auto popup = note->get<s_FBconnectionPopup>())
    popup->FB_Name = FBDetails ? FBDetails->name() : "";
  moveTo(note, {.x = 0}, {.time = kConnectionSlide, .ease = Ease::Linear, .local = true});
}

void h_FBLoadData::OnConnectionError() {
  isCloseTap = false;
  const ObjectRef note = find("FBConnectionError(Clone)");
  const auto popup = note ? note->get<s_FBconnectionPopup>() : Ref<s_FBconnectionPopup>();
  // The saved name goes back before the test below, which picks the closing routine by that name.
  if (FBDetails && popup) FBDetails->setName(popup->FB_Name);
  isCloseTap = true;
  const bool loginPage = FBDetails && contains(FBDetails->name(), "FB_LoginPage");
  start(loginPage ? Facebook_LoginClose() : Facebook_Close());
}

void h_FBLoadData::LoginFailed_Dailog() {
  // Done before the guard, so a second failure still takes the connecting overlay down even though
  // it adds no second note.
  FB_InLoadingCloseTap();
  if (isLoginFailedCalled) return;
  isLoginFailedCalled = true;
  const ObjectRef note = instantiate(kAlertTemplate);
  note->setLocalZ(-9.7f);
  openSocialScreen(note, kOpenOrdinary);
  note->add<s_loginFailed>();
}

}  // namespace game
