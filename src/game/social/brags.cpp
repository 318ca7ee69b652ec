// Brags to friends and the high-score post. The facade answers by its events; the flags say which post an
// answer belongs to.

#include <algorithm>

#include "game/energy_goals/goal_banner.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/social/login_notes.h"
#include "game/social/social_data.h"
#include "game/social/social_handler.h"
#include "game/social/social_list.h"
#include "game/social/social_prefs.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr IntPreference bragToFriendsCount{"bragToFriendsCount"};
constexpr IntPreference HavePermission{"HavePermission"};
constexpr int kFreeBragScreens = 2;  // before "don't show" is offered
constexpr float kScreenZ = -7;
constexpr float kBragOpenTime = 0.7f;
constexpr float kPromptZ = -9.5f;
constexpr float kPromptSheetZ = -9.2f;
constexpr float kStarTurn = 720;  // degrees, each way in turn
constexpr float kStarTurnTime = 2;
constexpr float kPostingMarkShownY = 5.2f;
constexpr float kPostingMarkHiddenY = 7;
constexpr double kPostingMarkStay = 9;
constexpr std::string_view kSeasonalSuffix = " of Halloween Special Mode";
constexpr std::string_view kPosted = "Successfully Posted On Facebook.";

bool online() { return s_mainCamera::isInternetAvailable(); }

std::string storeLink() { return SocialHandler::RateUrl; }
// Pictures for bragFriends come from the image host and those for stories from the web host. The
// path is joined straight to the host, so it must begin with a slash.
std::string picture(std::string_view path) {
  return fmt::format("https://{}{}", platform::device().settings().imageHost, path);
}
std::string storyImage(std::string_view path) {
  return fmt::format("https://{}{}", platform::device().settings().webHost, path);
}

// Digits grouped by threes, and nothing at all for 0.
std::string scoreText(int score) { return score == 0 ? "" : withSeparators(score); }

// The level being played, a seasonal one counted from 1.
int currentPostLevel() {
  // An id that is no number counts as 0. In a special mode the offset comes off: with a
  // specialModeLevel of 200, level 203 is posted as 3.
  const int level = parseInt(LevelEditor::EditLevel_ID).value_or(0);
  return SocialHandler::specialMode.empty() ? level : level - SocialHandler::specialModeLevel;
}

// The result points into fbModule::data, so use it at once and do not keep it past a change of
// that list. It is null while the list has no row for the player.
const fbModule::FacebookFriendsData* ownEntry() {
  const auto found = std::ranges::find(fbModule::data, fbModule::me, &fbModule::FacebookFriendsData::id);
  return found == fbModule::data.end() ? nullptr : &*found;
}

std::string reachedLevel(int level) { return fmt::format("I have reached level {}.  Beat that!", level); }

ObjectRef winPanel() { return sceneObject("menu")->findChild("level_completed"); }
ObjectRef allLevelsPanel() { return find("allLevelComplete(Clone)"); }

// Facebook_PostSucessfully passes 1 and Facebook_postUnsuccessfull passes 0. Any last screen but
// the final one falls to the win panel, if it exists.
void showHighScoreMark(int accepted) {
  if (h_FBLoadData::FB_lastScreen == "FinallevelComplete") {
    sendOptional(allLevelsPanel(), "changeHighScoreImage", accepted);
  } else if (const ObjectRef panel = winPanel()) {
    sendOptional(panel, "changeHighScoreImage", accepted);
  }
}

// The first two brag screens never offer "don't show"; later ones do while brags are on.
void dontShowRule(ObjectRef screen) {
  const ObjectRef toggle = screen->child("FB_Btn_DontShow");
  // Counts 0 and 1 remove the toggle and add one; at 2 the count stops growing and bragEnabledFB
  // alone decides.
  if (bragToFriendsCount.get() < kFreeBragScreens) {
    destroy(toggle);
    bragToFriendsCount.set(bragToFriendsCount.get() + 1);
  } else if (prefs::bragEnabledFB.get() == 0) {
    destroy(toggle);
  }
}

void showOwnPhoto(ObjectRef screen) {
  const ObjectRef photo = screen->child("FB_ME/FB_ME_Img");
  // Hidden first, so that no placeholder shows when the player has no entry.
  photo->setActive(false);
  if (const fbModule::FacebookFriendsData* me = ownEntry()) showFriendPhoto(photo, *me);
}

}  // namespace

void h_FBLoadData::listenToBrags() {
  listen("Facebook_AllBrag_Friend", &h_FBLoadData::Facebook_AllBrag_Friend);
  listen("Facebook_Brag_Friend", &h_FBLoadData::Facebook_Brag_Friend);
  listen("Facebook_FinalComp_Brag_FR", &h_FBLoadData::Facebook_FinalComp_Brag_FR);
  listen("Facebook_Send_AllBrag", &h_FBLoadData::Facebook_Send_AllBrag);
  listen("Facebook_Send_Brag", &h_FBLoadData::Facebook_Send_Brag);
  listen("Facebook_Send_Brag_Common", &h_FBLoadData::Facebook_Send_Brag_Common);
  listen("FB_Common_Brag_Friend", &h_FBLoadData::FB_Common_Brag_Friend);
  listen("Facebook_BragPostSucessfully", &h_FBLoadData::Facebook_BragPostSucessfully);
  listen("Facebook_LevelCom_highScore", &h_FBLoadData::Facebook_LevelCom_highScore);
}

// Leaves the new screen in FBDetails, where the caller goes on to fill it in. Both callers return
// early while isAhead_Friend is set, so neither brag screen opens over the other.
void h_FBLoadData::openBragScreen(std::string_view templatePath, std::string_view name) {
  FBDetails = instantiate(templatePath);
  FBDetails->setName(std::string(name));
  FBDetails->setPosition({0, 0, kScreenZ});
  openSocialScreen(FBDetails, kBragOpenTime);
}

void h_FBLoadData::Facebook_AllBrag_Friend() {
  if (isAhead_Friend) return;
  isAhead_Friend = true;
  // The story goes out before the screen opens; offline or logged out, the screen still opens and
  // only the story is skipped.
  if (online() && fbModule::userLoggedIn()) {
    fbModule::postingPassAFriendStory(" ", storyImage("/fb/brag-to-friends-8.png"),
                                      reachedLevel(currentPostLevel()));
  }
  isCloseTap = false;
  // A flag left over from an earlier post would make the send button of this screen do nothing.
  isBragFriendPost = false;
  openBragScreen("FB_Prefeb/FB_Brag_All_Friend", "FB_AllBragFriendList");
  // Neighbouring stars spin against each other.
  for (int star = 0; star < 5; ++star) {
    rotateTo(FBDetails->child(fmt::format("FB_ME/FB_Star_{}", star)),
             {.z = star % 2 == 0 ? -kStarTurn : kStarTurn},
             {.time = kStarTurnTime, .ease = Ease::Linear, .loop = Loop::Repeat});
  }
  dontShowRule(FBDetails);
  showOwnPhoto(FBDetails);
}

void h_FBLoadData::Facebook_Brag_Friend() {
  if (isAhead_Friend) return;
  isCloseTap = false;
  isAhead_Friend = true;
  const int level = currentPostLevel();
  std::vector<const fbModule::FacebookFriendsData*> friends;
  for (const fbModule::FacebookFriendsData& entry : fbModule::data) {
    // A friend is listed when their level equals the one being played; the player's own row is
    // passed over.
    if (entry.id != fbModule::me && entry.level == level) friends.push_back(&entry);
  }

  openBragScreen("FB_Prefeb/FB_Brag_Friend", "FB_BragFriendList");
  dontShowRule(FBDetails);
  // Emptied even when no friend is found, because Facebook_Send_Brag takes an empty list to mean
  // that there is nothing to post.
  listFriendData.clear();
  const ObjectRef photo = FBDetails->child("FB_FR/FB_FR_Img");
  photo->setActive(false);
  std::string storyTitle = " ";
  if (!friends.empty()) {
    const fbModule::FacebookFriendsData& first = *friends.front();
    listFriendData.emplace_back(0, 0, first.name, first.name);
    // The first friend is named and the rest are counted: three friends give the first name
    // followed by " & 2  More.", and a single friend gets no ending.
    const std::string more = friends.size() > 1 ? fmt::format(" & {}  More.", friends.size() - 1) : "";
    setText(FBDetails->child("txtFB_Main"), fmt::format("\" {} \"{}", first.name, more));
    // The story carries a name only when there is exactly one friend; otherwise its title stays a
    // single space.
    if (friends.size() == 1) storyTitle = first.name;
    showFriendPhoto(photo, first);
  }
  // The second friend is kept in the list, but Facebook_Send_Brag names only the first.
  if (friends.size() > 1) listFriendData.emplace_back(0, 1, friends[1]->name, friends[1]->name);
  if (online() && fbModule::userLoggedIn()) {
    fbModule::postingPassAFriendStory(storyTitle, storyImage("/fb/brag-to-friends-2.png"),
                                      reachedLevel(level));
  }
  showOwnPhoto(FBDetails);
}

void h_FBLoadData::Facebook_Send_AllBrag() {
  // With no way to post, the brag is treated as finished, so that the screen closes instead of
  // waiting for an answer.
  if (!online() || !fbModule::userLoggedIn()) {
    isBragFriendPost = false;
    return Facebook_BragPostSucessfully();
  }
  if (isBragFriendPost) return;
  // Held until Facebook_BragPostSucessfully clears it, so a second tap cannot post twice.
  isBragFriendPost = true;
  int level = prefs::last_played_level.get();
  // The text speaks of a level passed, so a last_played_level of 8 is posted as 7; 1 stays 1, and
  // nothing goes above lastLevel.
  if (level > 1) --level;
  level = std::min(level, s_mainCamera::lastLevel);
  fbModule::bragFriends(storeLink(), "Yeah! I Just Got Ahead Of All My Friends.",
                        picture("/gs/gs-Ahead-To-All-Friends.jpg"),
                        fmt::format("I Just Passed Level {} And Got Ahead Of All My Friends", level));
}

void h_FBLoadData::Facebook_Send_Brag() {
  if (isBragFriendPost) return;
  // Nobody to get ahead of: there is nothing to post, and the screen has done its work.
  if (listFriendData.empty()) return Facebook_BragPostSucessfully();
  const std::string name = listFriendData.front().friendName;
  int level = parseInt(LevelEditor::EditLevel_ID).value_or(0);
  // A lost level has not been passed: losing level 8 posts 7, while winning it posts 8. Levels 1
  // and 2 are posted as they are.
  if (level > 2 && scr_MC_Play::levelLost()) --level;
  level = std::min(level, s_mainCamera::lastLevel);
  isBragFriendPost = true;
  fbModule::bragFriends(storeLink(), "Yeah! I Just Got Ahead Of " + name,
                        picture("/gs/gs-Ahead-To-perticular-Friends.jpg"),
                        fmt::format("I Just Passed Level {} And Got Ahead Of You With Score Of {}.", level,
                                    scoreText(scr_MC_Play::newScore)));
}

void h_FBLoadData::Facebook_Send_Brag_Common() {
  if (!fbModule::userLoggedIn()) {
    // The tap took the lock, and the overlay would not open under it.
    isCloseTap = false;
    // Tells checkInternetEvent to go on to the login once the connection is confirmed. This tap
    // itself posts nothing.
    isLoginPage = true;
    return FB_InLoadLoadOpen();
  }
  if (isBragCommMsg) return;
  isBragCommMsg = true;
  if (FBDetails) {
    // The name of the open list tells where the brag came from; any other name leaves
    // FB_Last_DisScreen as it was.
    const std::string& screen = FBDetails->name();
    if (contains(screen, "FB_LabList")) {
      FB_Last_DisScreen = "Facebook Friends At Lab";
    } else if (contains(screen, "FB_LevelList")) {
      FB_Last_DisScreen = "Facebook Friends At Level";
    } else if (contains(screen, "FB_OverAllList")) {
      FB_Last_DisScreen = "Facebook See Who is Playing";
    }
  }
  FB_Common_Brag_Friend();
}

void h_FBLoadData::FB_Common_Brag_Friend() {
  if (isBragFriendPost) return;
  isBragFriendPost = true;
  // The level is the number of levels with at least one star, raised to the level in the player's
  // own entry if that is higher: 12 starred levels and an entry at 15 give 15. The cap at
  // lastLevel comes last, so it holds for both sources.
  int level = 0;
  for (const SqlRow& row : database().query("select count(status) from levelInfo where totalStar > 0"))
    level = row[0].asInt();
  if (const fbModule::FacebookFriendsData* me = ownEntry()) level = std::max(level, me->level);
  level = std::min(level, s_mainCamera::lastLevel);
  // Stays 0 when the level has no row, and the message then leaves the points out.
  int score = 0;
  for (const SqlRow& row : database().query("select levelScore from levelInfo where id = ?", {level}))
    score = row[0].asInt();
  const std::string message =
      score > 0 ? fmt::format("I Just Scored {} Points And Beat Level {}.", scoreText(score), level)
                : fmt::format("I Just Beat Level {} in Grimsprawl.", level);
  fbModule::bragFriends(storeLink(), fmt::format("Level {} Completed In Grimsprawl!", level),
                        picture("/gs/gs-grimsprawl-icon-90.jpg"), message);
}

void h_FBLoadData::Facebook_FinalComp_Brag_FR() {
  // A logged-out player is sent to the login page, with the place they came from noted in
  // Facebook_Login_From, and nothing is posted by this call.
  if (!fbModule::userLoggedIn()) {
    isLoadingOver = true;
    isLoginManual = true;
    Facebook_Login_From = "All Level Compeleted";
    return Facebook_LoginPage();
  }
  if (isBragFriendPost) return;
  isBragFriendPost = true;
  fbModule::bragFriends(storeLink(), "I Just Beat Grimsprawl Game", picture("/gs/gs-complete-140-levels.jpg"),
                        "Awesome Game! I Just Beat All Levels Of Grimsprawl. Download it now!");
}

// The common end of a brag, also called directly by the senders that find nothing to post. It
// frees both locks before closing anything, and closes the screen only when isAhead_Friend says
// that a brag screen was opened.
void h_FBLoadData::Facebook_BragPostSucessfully() {
  isCloseTap = false;
  isBragFriendPost = false;
  Close_NativeFacebook();
  if (isAhead_Friend) start(Facebook_Close());
}

void h_FBLoadData::Facebook_LevelCom_highScore(int star) {
  isLoadingOver = true;
  if (!fbModule::userLoggedIn()) {
    isLoginManual = true;
    Facebook_Login_From = "Publish High Score";
    return Facebook_LoginPage();
  }
  // At 1 this call only puts up the authorize prompt; any other value posts at once.
  if (HavePermission.get() != 1) return Facebook_PostHighScore(star);

  const ObjectRef sheet = sceneObject("otherScreen/FB_Black");
  sheet->setActive(true);
  sheet->setLocalPosition({0, 0, kPromptSheetZ});
  // Starts fully transparent and fades in over half a second, at -9.2, behind the prompt at -9.5.
  sheet->sprite()->color = {1, 1, 1, 0};
  fadeTo(sheet, 1, linear(0.5f));
  const ObjectRef prompt = instantiate("prefab/authorizePopUp");
  prompt->add<s_authorize_popup>();
  prompt->setLocalZ(kPromptZ);
  openPopup(prompt, kStacked);
}

void h_FBLoadData::Facebook_PostHighScore(int star) {
  const int level = currentPostLevel();
  const std::string_view suffix = SocialHandler::specialMode.empty() ? "" : kSeasonalSuffix;
  // The mark goes up first: a client may answer inside the call, and the answer takes it down.
  start(Facebook_PostHighLoading(), "Facebook_PostHighLoading");
  fbModule::postHighScore(
      fmt::format("I Just Beat Level {}{} With New High Score Of {} Points And Got {} Stars.", level, suffix,
                  scoreText(scr_MC_Play::newScore), star),
      storeLink(), "Grimsprawl", picture("/gs/gs-grimsprawl-icon-90.jpg"),
      fmt::format("Wooho! I Beat My Own High Score In Level {}{}", level, suffix));
  // The panel is told right after the call and not on the answer, so it does not depend on one
  // coming.
  if (FB_lastScreen == "levelComplete") {
    sendOptional(winPanel(), "setBool");
    sendOptional(winPanel(), "reassignData");
  } else if (FB_lastScreen == "FinallevelComplete") {
    sendOptional(allLevelsPanel(), "setBool");
  }
}

// Brings the posting mark into view and leaves it for nine seconds. If no success has stopped this
// routine by then, it starts the closing itself.
Routine h_FBLoadData::Facebook_PostHighLoading() {
  FB_PostLoading = instantiate("FB_Prefeb/FB_PostLoading");
  moveTo(FB_PostLoading, {.y = kPostingMarkShownY}, {.time = 0.5f, .ease = Ease::OutBounce});
  // Opens the way for one closing of this mark.
  isFBPostNull = false;
  co_await seconds(kPostingMarkStay);
  start(Facebook_PostHighLoading_Close(), "Facebook_PostHighLoading_Close");
}

Routine h_FBLoadData::Facebook_PostHighLoading_Close() {
  // Both the timer and a successful answer can start this. The first sets isFBPostNull and the
  // other leaves at once, so the mark is not moved and destroyed twice.
  if (!FB_PostLoading || isFBPostNull) co_return;
  isFBPostNull = true;
  moveTo(FB_PostLoading, {.y = kPostingMarkHiddenY}, {.time = 0.5f, .ease = Ease::OutBounce});
  co_await seconds(0.5);
  destroy(FB_PostLoading);
  FB_PostLoading = {};
}

void h_FBLoadData::Facebook_PostSucessfully() {
  // Without this stop the nine-second timer would run on and could close the mark of a later post.
  stop("Facebook_PostHighLoading");
  start(Facebook_PostHighLoading_Close(), "Facebook_PostHighLoading_Close");
  FB_DisplayMsg = kPosted;
  const ObjectRef banner = instantiate("prefab/goal_notIntroduced");
  banner->add<s_notintroducedGoal>();
  send(banner, "showFBPost");
  showHighScoreMark(1);
}

// A failure brings up no banner and leaves the posting mark to its own timer.
void h_FBLoadData::Facebook_postUnsuccessfull() { showHighScoreMark(0); }

}  // namespace game
