/*
 * Lists friend requests as rows and answers or deletes them one at a time. A row's buttons carry
 * its index in their names, so a tap arrives as a name, waits in BtnName while the main camera
 * checks the network, and is then turned back into an index into the shared request list. Asks are
 * answered through fbModule, whose result returns through appRequestsEvent. A successful answer,
 * an accepted gift or a delete leads to Facebook_MoveUp, which erases the entry and renumbers the
 * rows below. isTap holds off taps and the back key meanwhile.
 */
#include "game/social/inbox.h"

#include "game/menus/screens.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/social/list_scroller.h"
#include "game/social/social_data.h"
#include "game/social/social_list.h"
#include "game/ui/buttons.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

// Both button prefixes must hold "FBEmail", by which scroller_FB routes a tap to the inbox, and
// must have no "_" before the last one, since indexIn reads from the first.
constexpr std::string_view kAcceptPart = "FBEmailBtn_";
constexpr std::string_view kDeletePart = "FBEmailClo_";
constexpr std::string_view kRowPrefix = "FB_Container_";
constexpr std::string_view kNoMessages = "There Are No Messages!";
constexpr float kRowX = -0.1f;
constexpr float kRowZ = -7.5f;
constexpr float kGone = -30;
constexpr int kRowsThatFit = 4;
constexpr Color kDarkLabel{0.10f, 0.08f, 0.14f, 1};

// What a row says and shows, by the request's kind.
struct RequestKind {
  std::string_view kind;
  std::string_view label;
  bool darkLabel;
  std::string_view sprite;
  // Builds the row's sentence from the request. The lambdas below capture nothing, so they convert
  // to this plain pointer and the table can be constexpr.
  std::string (*text)(const fbModule::Life&);
};

constexpr RequestKind kKinds[] = {
    {fbModule::kEnergySent, "Accept", false, "energy_accept",
     [](const fbModule::Life& request) {
       return fmt::format("You've Got An Energy From {}.", request.SenderName);
     }},
    {fbModule::kEnergyAsked, "Send", true, "energy_send",
     [](const fbModule::Life& request) {
       return fmt::format("{} Has Asked For An Energy To Continue Playing.", request.SenderName);
     }},
    {fbModule::kPassAccepted, "Accept", false, "ticket_accept",
     [](const fbModule::Life& request) {
       return fmt::format("You've Got A Lab Pass For Lab {} From {}.", request.Lab, request.SenderName);
     }},
    {fbModule::kPassAsked, "Send", true, "ticket_send",
     [](const fbModule::Life& request) {
       return fmt::format("{} Has Asked For Your Help To Unlock Lab {}.", request.SenderName, request.Lab);
     }},
};

// Null for a kind that is not in the table. The pointer leads into static data, so it stays valid.
const RequestKind* kindOf(const fbModule::Life& request) {
  for (const RequestKind& kind : kKinds) {
    if (kind.kind == request.data) return &kind;
  }
  return nullptr;
}

// The number after the first "_".
std::optional<int> indexIn(std::string_view name) {
  // "FBEmailBtn_12" has its first "_" at position 10, so "12" is parsed and gives 12. A name
  // without "_" gives no index.
  const std::size_t separator = name.find('_');
  return separator == std::string_view::npos ? std::nullopt : parseInt(name.substr(separator + 1));
}

// The first lab still locked, or 1 when all are open.
std::string lockedLab() {
  // A lab spans 20 levels and the division rounds up: level 40 gives 59 / 20 = 2 labs to look at,
  // level 41 gives 60 / 20 = 3.
  for (int lab = 1; lab <= (s_mainCamera::lastLevel + 19) / 20; ++lab) {
    if (prefs::episod_status[lab].get() == 0) return std::to_string(lab);
  }
  return "1";
}

// Looked up through the pointer on each call, because Facebook_EmailLoading may switch it to the
// facade's list.
std::vector<fbModule::Life>& requests() { return *h_FB_Email::appRequestsDataOff; }

void setText(ObjectRef object, std::string_view text) {
  if (object) object->text()->set(std::string(text));
}

}  // namespace

REGISTER_COMPONENT(h_FB_Email);

h_FB_Email::h_FB_Email() { listen("Facebook_Touch", &h_FB_Email::Facebook_Touch); }

// The callbacks hold this object, so onDisable must drop both subscriptions under the same key.
void h_FB_Email::onEnable() {
  fbModule::checkInternetEvent.subscribe(this, [this](bool status) { checkInternetEvent(status); });
  fbModule::appRequestsEvent.subscribe(this,
                                       [this](bool status, const std::string&) { appRequestsEvent(status); });
}

void h_FB_Email::onDisable() {
  fbModule::checkInternetEvent.unsubscribe(this);
  fbModule::appRequestsEvent.unsubscribe(this);
}

// The list scroller sends row taps to this name.
void h_FB_Email::onCreate() { owner().setName("FB_EmailList"); }

void h_FB_Email::onStart() {
  isTicketReq = false;
  isSendLife = false;
  isTap = true;
  // Started under its name so that Facebook_Close can stop it by that name; otherwise rows could
  // still be built while the inbox closes.
  start(Facebook_EmailLoading(), "Facebook_EmailLoading");
}

Routine h_FB_Email::Facebook_EmailLoading() {
  co_await seconds(1);
  FB_Loading = instantiate("FB_Prefeb/FB_Loading", object());
  FB_Loading->setLocalPosition({0, 0, -0.5f});
  setText(FB_Loading->child("txt_Loading"), "Loading Messages");
  co_await seconds(1);
  // The social frame is switched off while the inbox is up; Facebook_Close switches it on again.
  if (const Ref<h_FBLoadData> frame = sceneObject("menu")->get<h_FBLoadData>()) frame->setEnabled(false);
  // Switches only to a longer list: three facade requests against an empty own list switch it,
  // none leave it. The pointer is static, so the choice outlives this inbox, and once switched the
  // list is compared with itself and stays.
  if (fbModule::appRequestsData.size() > requests().size()) appRequestsDataOff = &fbModule::appRequestsData;
  Facebook_EmailMessage();
}

void h_FB_Email::showNoMessages() {
  const ObjectRef note = child("txtFB_NoMsg");
  note->setActiveWithDescendants(true);
  setText(note, kNoMessages);
}

// Shows the note or builds the rows, and takes the loading mark away in either case. Yposition
// steps down with each row and ends as the scroll range.
void h_FB_Email::Facebook_EmailMessage() {
  if (requests().empty()) {
    showNoMessages();
  } else if (isTap) {
    FBMoveContainer = createListContainer(object(), "FriendMoveContainer");
    for (int n = 0; n < static_cast<int>(requests().size()); ++n) {
      const fbModule::Life& request = requests()[n];
      const ObjectRef line =
          addListRow(FBMoveContainer, "FB_Prefeb/FB_MessageCont", fmt::format("{}{}", kRowPrefix, n),
                     {kRowX, Yposition, kRowZ}, n % 2 == 0 ? "bg-list-1" : "bg-list-2");

      line->child("FB_FR_Img")->setActive(false);
      for (const fbModule::FacebookFriendsData& friendData : fbModule::data) {
        if (friendData.id == request.sender_uid && showFriendPhoto(line->child("FB_FR_Img"), friendData))
          line->child("FB_FR")->setActive(false);
      }

      const ObjectRef accept = line->child("FB_Btn");
      // A request of an unknown kind keeps the prefab's texts but still gets numbered buttons, so
      // it can be deleted.
      if (const RequestKind* kind = kindOf(request)) {
        const ObjectRef label = accept->child("txtFB_FR_Level");
        setText(label, kind->label);
        if (kind->darkLabel) label->text()->color = kDarkLabel;
        accept->sprite()->show(std::string(kind->sprite));
        setText(line->child("txtFB_FR_Name"), kind->text(request));
      }
      accept->child("FB_Done")->setActive(false);
      // Renamed after the children have been found by their prefab names. From here on the index
      // in the name is the link between a button and its request.
      accept->setName(fmt::format("{}{}", kAcceptPart, n));
      line->child("FB_FR_Close")->setName(fmt::format("{}{}", kDeletePart, n));
      Yposition -= kRowPitch;
    }
    // Five rows take Yposition from 2.3 to 2.3 - 5 * 1.7 = -6.2, and the extra pitch makes it
    // -7.9. Four rows or fewer pass no range.
    const bool overflows = requests().size() > kRowsThatFit;
    if (overflows) Yposition -= kRowPitch;
    scrollList(FBMoveContainer, overflows ? std::optional(Yposition) : std::nullopt);
  }
  destroy(FB_Loading);
}

// Empty when no list has been built or no row bears that index; callers must test it.
ObjectRef h_FB_Email::row(int index) const {
  return FBMoveContainer ? FBMoveContainer->child(fmt::format("{}{}", kRowPrefix, index)) : ObjectRef();
}

// The flag is static and shared by all social lists, so a hold set here reaches beyond the inbox.
void h_FB_Email::setScrolling(bool on) { scroller_FB::startTouch = on; }

void h_FB_Email::onUpdate() {
  // The key is asked for last, so it is not taken while a network check runs, a row is being
  // handled or another screen has the back key.
  if (!isInterCheck && isTap && !s_touch_handler::allow_backPress && input().takeBackKey()) {
    isTap = false;
    start(Facebook_Close(), "Facebook_Close");
    return;
  }
  const ObjectRef tapped = touchedObject(TouchPhase::Ended);
  if (!tapped || !isTap) return;
  if (contains(tapped->name(), "FB_Email_Close")) {
    punchButton(tapped);
    start(Facebook_Close(), "Facebook_Close");
  } else if (tapped->name() == "btnFB_Con_Close") {
    punchButton(tapped);
    playSound("MainButton");
    stop("FB_InCloseDisplay");
    destroy(FB_InLoading);
    FB_InLoading = {};
  }
}

void h_FB_Email::Facebook_Touch(std::string hitName) {
  // A second tap is dropped while a check or a removal runs, since BtnName and indexid have room
  // for one action only.
  if (!isTap || isInterCheck) return;
  if (!contains(hitName, kAcceptPart) && !contains(hitName, kDeletePart)) return;
  if (FBMoveContainer) {
    if (const ObjectRef button = FBMoveContainer->findDescendant(hitName)) {
      punchScale(button, {0.8f, -0.8f, 0}, linear(0.5f));
    }
  }
  if (s_mainCamera::isInternetAvailable() && fbModule::userLoggedIn()) {
    // Stored before the check starts, as checkInternetEvent reads it and may run inside
    // openNetworkCheck.
    BtnName = hitName;
    openNetworkCheck();
  } else {
    openLoginFailedNote();
  }
}

void h_FB_Email::openNetworkCheck() {
  FB_InLoading = instantiate("FB_Prefeb/FB_Loading_Black", object());
  FB_InLoading->setLocalPosition({0, 0, -9.3f});
  const ObjectRef content = instantiate("FB_Prefeb/FB_Connecting", FB_InLoading);
  // FB_InCloseDisplay finds the close button by a path that starts with this name, so both must
  // change together.
  content->setName("FB_Connectiong");
  // Raised before the message goes out: checkInternetEvent ignores an answer while this is false,
  // and the answer may come inside the send.
  isInterCheck = true;
  start(FB_InCloseDisplay(), "FB_InCloseDisplay");
  send(mainCamera(), "InterNetCheck");
}

// Offers the close button once the check has lasted two seconds. The answer stops this routine by
// name, and the test covers an overlay that has already gone.
Routine h_FB_Email::FB_InCloseDisplay() {
  co_await seconds(2);
  if (FB_InLoading) FB_InLoading->child("FB_Connectiong/btnFB_Con_Close")->setActive(true);
}

void h_FB_Email::checkInternetEvent(bool status) {
  // Other screens may ask for the check as well; an answer the inbox did not wait for is ignored.
  if (!isInterCheck) return;
  isInterCheck = false;
  stop("FB_InCloseDisplay");
  destroy(FB_InLoading);
  FB_InLoading = {};
  if (!status) return openLoginFailedNote();
  // The list is held still while a row is handled, so that the rows do not scroll under the moves
  // of Facebook_MoveUp.
  setScrolling(false);
  if (contains(BtnName, kAcceptPart)) {
    Facebook_BtnClickMessage();
  } else {
    Facebook_DeleteMessage(BtnName);
  }
}

void h_FB_Email::openLoginFailedNote() {
  const ObjectRef note = instantiate("FB_Prefeb/FB_InboxNote");
  openSocialScreen(note, kOpenOrdinary);
}

// Acts on the request behind BtnName. Gifts and passes go straight to removal, while asks keep
// their row until the facade reports success.
void h_FB_Email::Facebook_BtnClickMessage() {
  const std::optional<int> index = indexIn(BtnName);
  // A name without a number, or with one beyond the list, does nothing but let the list scroll
  // again.
  if (!index || *index < 0 || *index >= static_cast<int>(requests().size())) return setScrolling(true);
  // A copy, so it does not depend on the list, whose entries shift when one is erased.
  const fbModule::Life request = requests()[*index];
  indexid = *index;

  if (request.data == fbModule::kEnergySent) {
    playSound("MainButton");
    // At full energy the gift is still used up and its row removed, but no point is added.
    if (!energyIsFull()) changeBalance(Currency::Energy, 1);
    isTap = false;
    start(Facebook_MoveUp(indexid));
  } else if (request.data == fbModule::kEnergyAsked || request.data == fbModule::kPassAsked) {
    // Locked before the call: the answer may come inside it.
    isTap = false;
    playSound("MainButton");
    if (request.data == fbModule::kEnergyAsked) {
      Facebook_SendLife(request.sender_uid);
    } else {
      Facebook_TicketReq(request.sender_uid);
    }
    treatSilenceAsFailure();
  } else if (request.data == fbModule::kPassAccepted) {
    playSound("MainButton");
    isTap = false;
    request.acceptRequest();
    start(Facebook_RemoveTicketAcc());
  } else {
    setScrolling(true);  // a kind it cannot answer holds nothing still
  }
}

void h_FB_Email::Facebook_DeleteMessage(const std::string& buttonName) {
  const std::optional<int> index = indexIn(buttonName);
  if (!index || *index < 0 || *index >= static_cast<int>(requests().size())) return setScrolling(true);
  isTap = false;
  // Tells Facebook_MoveUp to slide the row out without the "done" look that an accepted one gets.
  isDeletePress = true;
  playSound("MainButton");
  start(Facebook_MoveUp(*index));
}

void h_FB_Email::Facebook_SendLife(const std::string& uid) {
  // The player's own entry names them; without one, the name the network gave.
  std::string name = fbModule::meName;
  for (const fbModule::FacebookFriendsData& entry : fbModule::data) {
    if (entry.id == fbModule::me) name = entry.name;
  }
  fbModule::inviteFriendsTitle = "You Just Got An Energy In Grimsprawl.";
  fbModule::inviteFriendsMessage = name + " Sent You An Energy In Grimsprawl! Have Fun & Kill More Zombies.";
  // Raised before the call, because appRequestsEvent uses it to know that the answer is for the
  // inbox.
  isSendLife = true;
  fbModule::appRequests({uid}, "send", lockedLab(), {});
}

void h_FB_Email::Facebook_TicketReq(const std::string& uid) {
  fbModule::inviteFriendsTitle = "I Will Help You Unlock Next Lab! ";
  fbModule::inviteFriendsMessage = "Here Is The Lab Pass To Unlock Next Lab.";
  // The lab number comes from the sender's first pass request in the list; 0 is sent if there is
  // none.
  int lab = 0;
  for (const fbModule::Life& request : requests()) {
    if (request.sender_uid == uid && request.data == fbModule::kPassAsked) {
      lab = request.Lab;
      break;
    }
  }
  isTicketReq = true;
  fbModule::appRequests({uid}, "ticket_accepted", std::to_string(lab), {});
}

void h_FB_Email::treatSilenceAsFailure() {
  // A flag still up means that no answer came inside the call. A success has already lowered it
  // and started the removal, so nothing happens then.
  if (isSendLife || isTicketReq) appRequestsEvent(false);
}

void h_FB_Email::appRequestsEvent(bool status) {
  // After a failure the request and its row stay, and taps and scrolling come back so the player
  // can try again.
  if (!status) {
    isSendLife = false;
    isTicketReq = false;
    setScrolling(true);
    isTap = true;
    return;
  }
  if (isSendLife) {
    isSendLife = false;
  } else if (isTicketReq) {
    isTicketReq = false;
  } else {
    // A success with neither flag up belongs to a request from another screen.
    return;
  }
  isFBCalled = true;
  start(Facebook_MoveUp(indexid));
}

// Removes a request and closes the gap: it waits, deletes the entry, slides the row out, then
// moves and renumbers the later rows. Callers set isTap to false first, because names and list
// indexes disagree between the erase and the renaming.
Routine h_FB_Email::Facebook_MoveUp(int index) {
  co_await seconds(isFBCalled ? 1.5 : 1);
  isFBCalled = false;
  // Checked after the wait, during which the list may have become shorter.
  if (index >= static_cast<int>(requests().size())) co_return;
  requests()[index].deleteRequest();
  const ObjectRef removed = row(index);
  if (!removed) co_return;
  const float removedY = removed->position().y;
  // Frees the row's name. The next row takes it over below, and row(index) would otherwise have
  // two candidates.
  removed->setName("deleteContainer");
  if (!isDeletePress) {
    const ObjectRef button = removed->child(fmt::format("{}{}", kAcceptPart, index));
    button->child("FB_Done")->setActive(true);
    button->sprite()->show("action_done");
    removed->sprite()->show("action_done_bg");
  }
  isDeletePress = false;

  playSound("MainButton");
  moveTo(removed, {.x = kGone}, linear(1));
  requests().erase(requests().begin() + index);
  co_await seconds(0.3);

  // With the last request gone there is nothing to renumber, so the note replaces the whole
  // container.
  if (requests().empty()) {
    isTap = true;
    showNoMessages();
    destroy(FBMoveContainer);
    co_await seconds(0.2);
    indexid = 0;
    co_return;
  }
  // Each later row takes the place and number of the one before it. With rows at 2.3, 0.6, -1.1
  // and -2.8, removing row 1 sends row 2 to 0.6 as row 1 and row 3 to -1.1 as row 2. Going upwards
  // keeps each new name free when it is given.
  float y = removedY;
  for (int i = index; i < static_cast<int>(requests().size()); ++i) {
    const ObjectRef later = row(i + 1);
    if (!later) continue;
    later->setName(fmt::format("{}{}", kRowPrefix, i));
    later->findDescendant(fmt::format("{}{}", kAcceptPart, i + 1))
        ->setName(fmt::format("{}{}", kAcceptPart, i));
    later->findDescendant(fmt::format("{}{}", kDeletePart, i + 1))
        ->setName(fmt::format("{}{}", kDeletePart, i));
    // Read before the move begins, as it is the next row's target.
    const float laterY = later->position().y;
    moveTo(later, {.y = y}, linear(0.4f));
    y = laterY;
  }
  // One row fewer shortens the scroll range by one pitch.
  Yposition += kRowPitch;
  const Ref<scroller_FB> scroller = FBMoveContainer->get<scroller_FB>();
  if (scroller && scroller->allow_scroll) scroller->setPos1(Yposition);

  co_await seconds(0.4);
  isTap = true;
  setScrolling(true);
  // The waits of 0.3, 0.4 and 0.3 seconds add up to the one-second slide, so the row is destroyed
  // when it is out of sight.
  co_await seconds(0.3);
  destroy(removed);
  indexid = 0;
}

// One accepted pass clears all accepted passes from the list, one after another.
Routine h_FB_Email::Facebook_RemoveTicketAcc() {
  start(Facebook_MoveUp(indexid));
  // Facebook_MoveUp erases after one second, so after 1.2 the first pass is gone and the count
  // below covers only the rest.
  co_await seconds(1.2);
  const auto isPass = [](const fbModule::Life& request) { return request.data == fbModule::kPassAccepted; };
  const auto passes = std::ranges::count_if(requests(), isPass);
  for (int i = 0; i < passes; ++i) {
    // Searched anew each time, since every removal shifts the indexes.
    const auto next = std::ranges::find_if(requests(), isPass);
    if (next == requests().end()) break;
    indexid = static_cast<int>(next - requests().begin());
    isTap = false;
    start(Facebook_MoveUp(indexid));
    co_await seconds(1.2);
  }
}

Routine h_FB_Email::Facebook_Close() {
  stop("Facebook_EmailLoading");
  isTap = false;
  releaseList(FBMoveContainer);
  playSound("MainButton");
  co_await seconds(0.5);

  const ObjectRef power = sceneObject("menu")->findChild(kPowerScreenName);
  // Remembered now, because the unlock further down depends on where the inbox was opened, and
  // waits lie between.
  const bool onPowerScreen = power && power->active();
  if (onPowerScreen) {
    send(power, "FB_Msg_Close");
    send(power, "showData");
  } else if (labMapScreen()->active()) {
    send(labMapScreen(), "UpdateFB_Msg");
  }
  // Whatever is on show, the social screens take taps again.
  if (const Ref<h_FBLoadData> frame = sceneObject("menu")->get<h_FBLoadData>()) frame->setEnabled(true);

  closeSocialScreen(object(), kCloseOrdinary);
  co_await seconds(0.5);

  if (fbModule::checkTicketsAcceptedCount(NoofAcceptReq)) {
    // Reset before the unlock, so the same passes do not count toward another lab.
    fbModule::resetTicketCount();
    if (onPowerScreen) {
      send(power, "unlockEpisod");
    } else {
      send(mainCamera(), "unlockNewEpisod");
    }
  }
  co_await seconds(0.2);
  // Comes last, as the steps before it still use this object.
  destroy(object());
}

}  // namespace game
