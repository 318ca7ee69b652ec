#pragma once

#include <string>
#include <vector>

#include "game/common.h"

namespace game {

// The controller of the social screens, on "menu". It owns the screen on show (the login page, a list, a
// brag), the connecting overlay, the taps on them, and the way back to whatever handed over to it. Other
// screens reach it by messages to "menu"; the facade reaches it by its events.
//
// Nobody ever logs in, so what a player meets is the login page, the connecting overlay, the connection
// note and the ways back. The rest answers facade events that never come.
class h_FBLoadData : public Behaviour {
 public:
  static inline std::string FB_DisplayMsg;         // the text of the next social notice
  static inline std::string FB_lastScreen;         // what the next close returns to: see the return table
  static inline bool isLoginFailedCalled = false;  // a login-failed note is on show

  // One row of a friends screen. On the energy rows `Id` 1 means energy may be sent, 3 that it was.
  struct FriendsData {
    FriendsData(int index, int id, std::string uid, std::string fname)
        : Id(id), Index(index), friendUid(std::move(uid)), friendName(std::move(fname)) {}
    int Id;
    int Index;  // its row object is "FB_SendContainer_" and this
    std::string friendUid;
    std::string friendName;
    bool isAppinstalled = false;
  };

  ObjectRef FBDetails;        // the social screen on show
  ObjectRef FBMoveContainer;  // the scrolling part of a list screen
  ObjectRef FBLoading;        // the loading mark inside the screen
  ObjectRef FB_Note;          // the reach-level note inside the screen
  ObjectRef FB_InLoading;     // the connecting overlay

  int CountSendLife = 0;  // energy sends from the screen on show
  std::vector<FriendsData> listFriendData;
  std::vector<std::string> friends_id;  // whom the pending request goes to
  std::string FB_Last_DisScreen;        // where the pending request was started
  bool isLoadingOver = true;            // while false only the close buttons answer
  bool isCloseTap = false;       // the main lock: a close, a login step or another exclusive action runs
  bool allowClick = true;        // the login button takes a tap
  bool isLogincallpage = false;  // the login page opened less than a second ago

  // The lists and the posts.
  std::string LabHitName;           // the lab badge last tapped
  std::string hitName;              // the object last tapped
  std::string Facebook_Login_From;  // what asked for the login page
  bool isLoginManual = false;       // the player asked for the login
  ObjectRef FB_PostLoading;         // the posting mark
  bool isFBPostNull = true;         // the posting mark is gone, or on its way out

  // The flow that the pending overlay belongs to.
  bool isInviteFriend = false;
  bool isAskForEnergy = false;
  bool isTicketReqOpen = false;
  bool isBragCommMsg = false;
  bool isBragFriendPost = false;
  bool isSendAsklife = false;  // an energy ask is out
  bool isSendInviteFrined = false;
  bool isTicketReq = false;
  bool isSendLife = false;
  bool isSeeWhoPlayingTap = false;
  bool isAhead_Friend = false;
  bool isLoginPage = false;
  bool isLabpass = false;  // started by a lab-pass popup, which hears how it ended
  bool isMainScreen = false;
  bool isLoginStatus = false;
  bool isloginFirstTime = false;
  bool isLoadAppRequest = false;
  std::string sendMsgFbLoad;

  // The connecting overlay.
  bool isInClose = true;     // its close button is locked
  bool isInLoading = false;  // it waits for the internet check
  bool isInResult = false;   // it waits for the facade's answer

  h_FBLoadData();
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  // The frame's own controller, on "menu".
  static Ref<h_FBLoadData> instance();

  // The first lab still locked, as the requests name it; "1" when every lab is open.
  static std::string Facebook_LabNumber();

  // Opening and closing.
  void Facebook_LoginPage();
  void FB_InLoadLoadOpen();
  void FB_InLoadingCloseTap();
  void FB_InLoadingClose();
  void labPassFailed();
  void callConnectionError();
  void LoginFailed_Dailog();
  Routine Facebook_LoginClose();
  Routine Facebook_Close();

  // Requests to friends.
  Routine Facebook_BtnInvite();
  void Facebook_Touch(std::string hitName);
  void Facebook_SendEnergy(int index);
  void Facebook_InviteLoading();
  void Facebook_SendAskEnergy();
  void Facebook_SendTicketReq();
  void appRequestsEvent(bool status, const std::string& msg);
  void Facebook_SuccessInviteFriend();
  void Facebook_SuccessAskLife();
  void Facebook_SuccessSendTicket();
  void Facebook_SuccesSendLife();
  void Close_NativeFacebook();
  Routine setMainScreenVar();

 private:
  // Tap handling: the table of social_frame.cpp, and the steps of its rows.
  struct TapRow;
  static const std::vector<TapRow>& tapRows();
  bool handleTap(ObjectRef tapped);
  void tapFeedback(ObjectRef button);
  void closeOverlay(const TapRow&, ObjectRef button);
  void closeLoginPage(const TapRow&, ObjectRef button);
  void closeScreen(const TapRow&, ObjectRef button);
  void takeNote(const TapRow&, ObjectRef button);
  void logIn(const TapRow&, ObjectRef button);
  void flipBrags(const TapRow&, ObjectRef button);
  void goOnline(const TapRow& row, ObjectRef button);
  void seeWhoPlays(const TapRow&, ObjectRef button);
  void invite(const TapRow&, ObjectRef button);
  void backKey();

  // Messages.
  void FB_Ask_For_Energy();
  void FacebookLogin();
  void labPassLogin();
  void FB_Ticket_Req();
  void MainPage_InviteFri();
  void OnConnectionError();
  void FBLevelComplete();

  // The login.
  Routine Facebook_LoginBtn(ObjectRef button);
  void FacebookLogin_Loading();
  Routine FB_InCloseDisplay();
  Routine FB_CompletedDisplay();
  void checkInternetEvent(bool status);
  void loginEvent(bool status, const std::string& msg);
  void graphRequestEvent(bool status, const std::string& msg);
  void reauthorizationEvent();
  Routine LoginSuccess_NotReautho();
  void checkReauthorized();
  void FB_First_Login();
  Routine Facebook_Loading_L();
  Routine Facebook_SuccessLogin();

  // Ways back.
  void returnAfterLoginPage();
  void returnAfterSocialScreen();
  void returnToPowerScreen();
  void returnToEnergyPopup();
  void returnToLabPass();
  void giveBackToPanel(bool reassign);

  void sendHudRefresh();

  // The friends lists.
  void listenToLists();
  void Facebook_LabList(std::string hit_Name);
  Routine Facebook_OverAllList();
  Routine Facebook_Who_Friend_ViewAll();
  Routine Facebook_Who_Friend();
  Routine Facebook_LevelList(std::string hit_Name);
  Routine Display_FBContainer(std::string FBDetailsName);
  bool listNotConnected();
  ObjectRef openListScreen(std::string_view name, const std::string& title, bool brag);

  // Brags and the high-score post.
  void listenToBrags();
  void Facebook_AllBrag_Friend();
  void Facebook_Brag_Friend();
  void Facebook_Send_AllBrag();
  void Facebook_Send_Brag();
  void Facebook_Send_Brag_Common();
  void FB_Common_Brag_Friend();
  void Facebook_FinalComp_Brag_FR();
  void Facebook_BragPostSucessfully();
  void Facebook_LevelCom_highScore(int star);
  void Facebook_PostHighScore(int star);
  Routine Facebook_PostHighLoading();
  Routine Facebook_PostHighLoading_Close();
  void Facebook_PostSucessfully();
  void Facebook_postUnsuccessfull();
  void openBragScreen(std::string_view templatePath, std::string_view name);
};

}  // namespace game
