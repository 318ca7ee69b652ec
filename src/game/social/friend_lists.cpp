// The friends lists: at a lab, at a level, and ranked by level reached, with or without the player.

#include <algorithm>
#include <cmath>

#include "game/menus/lab_map.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/social/social_data.h"
#include "game/social/social_list.h"
#include "game/social/social_prefs.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

using Friend = fbModule::FacebookFriendsData;

constexpr std::string_view kScreenTemplate = "FB_Prefeb/FB_Episode";
constexpr std::string_view kRowPrefix = "FB_SendContainer_";
constexpr const char* kNoFriends = "Invite Your Friends To Play & Compete In Grimsprawl!";
constexpr const char* kLoadingText = "Loading......";
constexpr float kScreenZ = -7;
constexpr float kListOpenTime = 0.5f;
constexpr float kRowZ = -7.5f;
constexpr float kHeadingZ = -7.52f;
constexpr float kPitch = 1.7f;
constexpr float kLoadingMarkZ = -0.5f;  // in front of the screen
// The two states that energyState returns and that are stored with each row in listFriendData.
constexpr int kCanSend = 1;
constexpr int kCannotSend = 3;

// The ranked lists: two columns, the first holding the top of the ranking.
constexpr float kRankedLeftX = -3.1f;
constexpr float kRankedRightX = 3.1f;
constexpr float kRankedTopY = 2.2f;
constexpr Vec3 kFirstHeading{-5.9f, 3.3f, kHeadingZ};
constexpr Vec3 kSecondHeading{0.3f, 3.25f, kHeadingZ};
constexpr int kRankedScrollsFrom = 4;
constexpr std::size_t kRankedNameWhole = 8;
constexpr std::size_t kRankedNameKept = 9;

// The level list: two to a line, four lines in view.
constexpr float kLevelLeftX = -3.1f;
constexpr float kLevelRightX = 2.9f;
constexpr float kLevelTopY = 2.5f;
constexpr int kLevelRowsThatFit = 8;
constexpr std::size_t kLevelNameWhole = 12;

// One row of the table that drives Display_FBContainer. The name of the screen selects the kind;
// the kind then decides the title, which friends are taken, whether they are sorted and which of
// the two bottom buttons is shown.
struct ListKind {
  std::string_view screen;
  std::string_view title;
  std::string_view container;
  // lab carries meaning only for a perLab kind; the other predicates ignore it.
  bool (*takes)(const Friend& entry, int lab);
  bool ranked;
  bool brag;    // else "see who is playing"
  bool perLab;  // for the lab last tapped, named in the title; it gives the see-who-plays tap back
};

bool isMe(const Friend& entry) { return entry.id == fbModule::me; }

constexpr ListKind kKinds[] = {
    {"FB_LabList", "Friends At Lab ", "LabMoveContainer",
     [](const Friend& entry, int lab) {
       // A lab owns the levels after the last one of the lab before it, up to and including its
       // own last. If lab 2 ended at 20 and lab 3 at 30, lab 3 would take 21 to 30.
       return !isMe(entry) && entry.level > lastLevelOf(lab - 1) && entry.level <= lastLevelOf(lab);
     },
     true, false, true},
    {"FB_OverAllList", "Friends Levels Completed", "OverAllMoveContainer",
     [](const Friend& entry, int) { return !isMe(entry) && entry.level > 0; }, true, true, false},
    {"FB_OverAllList_ViewAll", "Friends Levels Completed", "OverViewAllMoveContainer",
     [](const Friend& entry, int) { return entry.level > 0; }, true, true, false},
};
// What any other name gets: every friend, as they come.
constexpr ListKind kUnnamed{"", "", "", [](const Friend&, int) { return true; }, false, false, false};

// The result refers to a constant that lives as long as the program, so a coroutine may keep it
// across its waits.
const ListKind& kindNamed(std::string_view screen) {
  const auto found = std::ranges::find(kKinds, screen, &ListKind::screen);
  return found == std::end(kKinds) ? kUnnamed : *found;
}

// The number after the first "_".
std::optional<int> numberIn(std::string_view name) {
  // "lab_12" gives 12. A name without "_" gives no value, and the callers supply their own
  // default.
  const std::size_t separator = name.find('_');
  return separator == std::string_view::npos ? std::nullopt : digitsOf(name.substr(separator + 1));
}

std::string rankedName(const Friend& entry) {
  // An id of "0" is not taken as a known player, so such an entry keeps its own name instead of
  // "You".
  if (isMe(entry) && fbModule::me != "0") return "You";
  // A name without a space is kept whole: find then returns npos, and substr takes everything up
  // to the end.
  const std::string_view first = std::string_view(entry.name).substr(0, entry.name.find(' '));
  return shortened(first, kRankedNameWhole, kRankedNameKept);
}

// No list shows a level beyond the last.
void capLevels() {
  // Changes the shared friend data itself, not a copy, so the lowered levels stay after the list
  // closes.
  for (Friend& entry : fbModule::data) entry.level = std::min(entry.level, s_mainCamera::lastLevel);
}

// How many of n ranked rows the first column takes.
int firstColumnRows(int n) {
  // Examples: 3 rows stay in one column, 5 split as 4 and 1, 8 as 4 and 4, 9 as 5 and 4, 11 as 6
  // and 5. With 4 or fewer the second column never starts, so its heading is not created either.
  if (n <= 3) return n;
  if (n <= 8) return 4;
  return (n + 1) / 2;
}

// The rank colour: the first three levels reached have their own, ties share one, and the rest
// alternate.
class RankColours {
 public:
  // Expects levels in descending order, so that equal levels are neighbours. rank_ counts the
  // distinct levels met so far. Levels 30, 30, 20, 10, 8 give gold, gold, silver, bronze and then
  // "list-2", because the fourth distinct level brings rank_ to 4 and the stripe takes over. The
  // stripe flips on medal rows too, and a new column restarts it.
  std::string_view next(int level, bool newColumn) {
    if (newColumn) alternate_ = false;
    if (level != previous_) {
      previous_ = level;
      if (rank_ < 3) colour_ = kMedals[rank_];
      ++rank_;
    }
    const std::string_view stripe = alternate_ ? "list-1" : "list-2";
    alternate_ = !alternate_;
    if (rank_ >= 4) colour_ = stripe;
    return colour_;
  }

 private:
  static constexpr std::string_view kMedals[] = {"gold-bg", "silver-bg", "bronze-bg"};
  // Level 0 equals this starting value, so a first row at level 0 would not count as a new rank
  // and would get no medal.
  int previous_ = 0;
  int rank_ = 0;
  std::string_view colour_ = "list-1";
  bool alternate_ = false;
};

// A row that cannot send energy takes no taps, and shows it.
int energyState(ObjectRef row, const Friend& entry) {
  // The player's own row ends as "cannot send" whatever canSendLife says, and its button sprite is
  // switched off altogether instead of only showing "energy-sent".
  if (entry.canSendLife && !isMe(entry)) return kCanSend;
  row->collider()->setEnabled(false);
  const ObjectRef button = row->child("FB_Btn_Energy");
  button->sprite()->show("energy-sent");
  if (isMe(entry)) button->sprite()->setEnabled(false);
  return kCannotSend;
}

// The friends that the list shows, in its order.
std::vector<const Friend*> friendsFor(const ListKind& kind, int lab) {
  // Capping comes first, so that the filter and the sort both see the final levels. The returned
  // pointers lead into fbModule::data and hold only while that container keeps its elements in
  // place.
  capLevels();
  std::vector<const Friend*> rows;
  for (const Friend& entry : fbModule::data) {
    if (kind.takes(entry, lab)) rows.push_back(&entry);
  }
  // The sort is stable: friends at the same level keep the order they have in the data.
  if (kind.ranked)
    std::ranges::stable_sort(rows, std::greater{}, [](const Friend* entry) { return entry->level; });
  return rows;
}

void showNoFriends(ObjectRef screen) {
  const ObjectRef note = screen->child("txtFB_NoMsg");
  note->setActive(true);
  setText(note, kNoFriends);
}

// The ranked rows in two columns under their headings, each with its rank colour, name, level, photo and
// energy button; the frame learns of each row.
void fillRankedList(h_FBLoadData& frame, ObjectRef screen, const ListKind& kind,
                    const std::vector<const Friend*>& rows) {
  const ObjectRef list = frame.FBMoveContainer = createListContainer(screen, kind.container);
  // Hidden while the rows are added, and shown again at the end once the scrolling is set up.
  list->setActive(false);
  frame.listFriendData.clear();
  const int n = static_cast<int>(rows.size());
  const int firstColumn = firstColumnRows(n);
  instantiate("FB_Prefeb/txtFB_Level", list)->setPosition(kFirstHeading);

  RankColours colours;
  float x = kRankedLeftX;
  float y = kRankedTopY;
  std::optional<float> yFirst;  // where the first column ended, once the second began
  for (int k = 0; k < n; ++k) {
    const Friend& entry = *rows[k];
    // yFirst doubles as the "second column has begun" flag. With 9 rows the switch comes at k = 5,
    // when y has dropped from 2.2 to -6.3; that value is kept and y starts again at the top.
    const bool newColumn = k == firstColumn && !yFirst;
    if (newColumn) {
      instantiate("FB_Prefeb/txtFB_Level", list)->setPosition(kSecondHeading);
      yFirst = y;
      x = kRankedRightX;
      y = kRankedTopY;
    }
    const std::string_view sprite = colours.next(entry.level, newColumn);
    const ObjectRef row = addListRow(list, "FB_Prefeb/FB_All_FR_Container",
                                     fmt::format("{}{}", kRowPrefix, k), {x, y, kRowZ}, sprite);
    setText(row->child("txtFB_FR_Name"), rankedName(entry));
    setText(row->child("txtFB_FR_Level"), std::to_string(entry.level));
    showFriendPhoto(row->child("FB_FR_Img"), entry);
    // k is also the number at the end of the row's object name, so the stored entry and the row on
    // screen can be matched.
    frame.listFriendData.emplace_back(k, energyState(row, entry), entry.id, entry.name);
    y -= kPitch;
  }
  const bool scrolls = n >= kRankedScrollsFrom;
  scrollList(list, scrolls ? std::optional(std::max(yFirst.value_or(0), y) - kPitch) : std::nullopt);
  screen->child("FB_Layout_Devider")->setActive(true);
  list->setActive(true);
}

}  // namespace

void h_FBLoadData::listenToLists() {
  listen("Facebook_LabList", &h_FBLoadData::Facebook_LabList);
  listen("Facebook_OverAllList", &h_FBLoadData::Facebook_OverAllList);
  listen("Facebook_Who_Friend_ViewAll", &h_FBLoadData::Facebook_Who_Friend_ViewAll);
  listen("Facebook_Who_Friend", &h_FBLoadData::Facebook_Who_Friend);
  listen("Facebook_LevelList", &h_FBLoadData::Facebook_LevelList);
}

// Every list needs the network and a login; without them it ends at the connection note or the overlay.
bool h_FBLoadData::listNotConnected() {
  if (!s_mainCamera::isInternetAvailable()) {
    allowClick = true;
    callConnectionError();
    return true;
  }
  if (fbModule::userLoggedIn()) return false;
  isLoginPage = true;
  FB_InLoadLoadOpen();
  return true;
}

void h_FBLoadData::Facebook_LabList(std::string hit_Name) {
  // Does not use listNotConnected, because a missing login leads to the login page here and not to
  // the overlay. The two menu messages are sent only outside a level.
  if (!s_mainCamera::isInternetAvailable()) {
    allowClick = true;
    return callConnectionError();
  }
  if (fbModule::userLoggedIn()) {
    // Kept for Display_FBContainer, which reads the lab number out of this name.
    LabHitName = std::move(hit_Name);
    start(Display_FBContainer("FB_LabList"), "Display_FBContainer");
    return;
  }
  isLoginManual = true;
  isLoadingOver = true;
  if (!inLevel()) {
    send(sceneObject("menu/main_screen"), "UpdateFB_Msg");
    send(sceneObject("menu/main_screen/main_design"), "Destory_FBDialog_Child");
  }
  Facebook_LoginPage();
}

Routine h_FBLoadData::Facebook_OverAllList() {
  co_await seconds(0.5);
  if (listNotConnected()) co_return;
  start(Display_FBContainer("FB_OverAllList"), "Display_FBContainer");
}

Routine h_FBLoadData::Facebook_Who_Friend_ViewAll() {
  isCloseTap = false;
  co_await seconds(0.3);
  if (listNotConnected()) co_return;
  for (Friend& entry : fbModule::data) {
    // Lifts the player's own entry to the level saved on the device if the friend data is behind
    // it; max means it is never lowered here. friendsFor caps the result afterwards.
    if (isMe(entry)) entry.level = std::max(entry.level, prefs::last_unlocked_level.get());
  }
  start(Display_FBContainer("FB_OverAllList_ViewAll"), "Display_FBContainer");
}

Routine h_FBLoadData::Facebook_Who_Friend() {
  co_await seconds(0.3);
  if (listNotConnected()) co_return;
  // Takes down the list that is open before the overall list is started. Tweens are stopped on
  // every part first, so none keeps running on a destroyed object. Clearing FBDetails also makes a
  // Display_FBContainer that is still waiting give up at its check.
  if (FBDetails) {
    CountSendLife = 0;
    for (const ObjectRef& part : FBDetails->tree()) stopTweens(part);
    releaseList(FBMoveContainer);
    destroy(FBDetails);
    isCloseTap = false;
    FBDetails = {};
    FBMoveContainer = {};
  }
  start(Facebook_OverAllList(), "Facebook_OverAllList");
}

ObjectRef h_FBLoadData::openListScreen(std::string_view name, const std::string& title, bool brag) {
  const ObjectRef screen = instantiate(kScreenTemplate);
  // Callers compare FBDetails with the returned screen after each wait to learn whether their list
  // is still the current one.
  FBDetails = screen;
  screen->setName(std::string(name));
  setText(screen->child("FB_Banner/txtFB_Title"), title);
  screen->child("btn_FB_Brag_FR")->setActive(brag);
  screen->child("btn_FB_FR_List")->setActive(!brag);
  screen->child("FB_Layout_Devider")->setActive(false);
  if (const ObjectRef bonus = screen->findChild("FB_InviGems")) {
    // The invite bonus is on offer only until the InvitedOnce preference becomes nonzero.
    if (prefs::InvitedOnce.get() != 0) {
      destroy(bonus);
    } else {
      bonus->setActive(true);
    }
  }
  screen->setPosition({0, 0, kScreenZ});
  // Stays false until the calling coroutine has filled the list and removed the loading mark.
  isLoadingOver = false;
  FBLoading = instantiate("FB_Prefeb/FB_Loading", screen);
  FBLoading->setLocalPosition({0, 0, kLoadingMarkZ});
  setText(FBLoading->child("txt_Loading"), kLoadingText);
  return screen;
}

// The name is taken by value because the coroutine goes on after its caller has returned; the
// frame then owns the string.
Routine h_FBLoadData::Display_FBContainer(std::string FBDetailsName) {
  const ListKind& kind = kindNamed(FBDetailsName);
  // The name from the lab tap goes first and hitName is the fallback; when neither yields a
  // number, lab 1 is used.
  const int lab = kind.perLab ? numberIn(LabHitName.empty() ? hitName : LabHitName).value_or(1) : 1;
  const std::string title = kind.perLab ? fmt::format("{}{}", kind.title, lab) : std::string(kind.title);
  const ObjectRef screen = openListScreen(FBDetailsName, title, kind.brag);
  openSocialScreen(screen, kListOpenTime);
  co_await seconds(1.5);
  // Closed or replaced while it loaded.
  if (!screen || screen->doomed() || FBDetails != screen) co_return;

  // Collected after the wait, and the coroutine does not suspend again, so the pointers are used
  // up before other code can touch the friend data.
  const std::vector<const Friend*> rows = friendsFor(kind, lab);
  if (kind.perLab) isSeeWhoPlayingTap = false;
  if (rows.empty()) {
    showNoFriends(screen);
  } else {
    fillRankedList(*this, screen, kind, rows);
  }
  destroy(FBLoading);
  FBLoading = {};
  isLoadingOver = true;
  isCloseTap = false;
}

Routine h_FBLoadData::Facebook_LevelList(std::string hit_Name) {
  if (listNotConnected()) co_return;
  co_await seconds(0.3);
  hitName = hit_Name;
  // The number in the name counts within the current lab, so the last level of the lab before is
  // added: if that were 20, a name ending in "_5" would mean level 25.
  const int level = numberIn(hit_Name).value_or(0) + lastLevelOf(s_menu::episod_no - 1);
  std::vector<const Friend*> rows;
  for (const Friend& entry : fbModule::data) {
    if (entry.level == level && !isMe(entry)) rows.push_back(&entry);
  }

  const ObjectRef screen = openListScreen("FB_LevelList", fmt::format("Friends At Level {}", level), false);
  if (prefs::InvitedOnce.get() != 0) prefs::InvitedOnce.set(1);
  openSocialScreen(screen, kOpenOrdinary);
  co_await seconds(1);
  if (!screen || screen->doomed() || FBDetails != screen) co_return;

  FBMoveContainer = createListContainer(screen, "LevelMoveContainer");
  FBMoveContainer->setActive(false);
  listFriendData.clear();
  const int n = static_cast<int>(rows.size());
  for (int k = 0; k < n; ++k) {
    const Friend& entry = *rows[k];
    const int line = k / 2;
    const Vec3 at{k % 2 == 0 ? kLevelLeftX : kLevelRightX, kLevelTopY - line * kPitch, kRowZ};
    const ObjectRef row =
        addListRow(FBMoveContainer, "FB_Prefeb/FB_Level_Tab_Container", fmt::format("{}{}", kRowPrefix, k),
                   at, line % 2 == 0 ? "Withlist-1" : "Withlist-2");
    setText(row->child("txtFB_FR_Name"), shortened(entry.name, kLevelNameWhole, kLevelNameWhole));
    showFriendPhoto(row->child("FB_FR_Img"), entry);
    listFriendData.emplace_back(k, energyState(row, entry), entry.id, entry.name);
  }
  // The y of the line that would take the next row.
  const float nextLineY = kLevelTopY - static_cast<float>(n / 2) * kPitch;
  scrollList(FBMoveContainer, n > kLevelRowsThatFit ? std::optional(nextLineY - kPitch) : std::nullopt);
  co_await seconds(0.7);
  // The screen can be closed during this second wait as well, so the check is repeated before its
  // parts are touched.
  if (!screen || screen->doomed() || FBDetails != screen) co_return;

  destroy(FBLoading);
  isLoadingOver = true;
  FBLoading = {};
  isCloseTap = false;
  screen->child("FB_Layout_Devider")->setActive(true);
  FBMoveContainer->setActive(true);
}

}  // namespace game
