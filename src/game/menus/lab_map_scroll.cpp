/*
 * Pages the lab map sideways by swipes, redraws its labs, and marks locked labs with the friends
 * who have reached them. Setting menu_flag makes the next update rebuild the map and take the drag
 * window from the active lab. Touches then end either in a tap or in swipe_func, where the pair
 * min_drag and max_drag is the key into a table of pages and is replaced by the next page's pair.
 * Friend markers go their own way: FB_Update_Lab notes a request and asks for the data, and
 * graphRequestEvent draws markers only while that request is waiting.
 */
#include "game/menus/lab_map_scroll.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/energy_goals/goals.h"
#include "game/energy_goals/goals_screen.h"
#include "game/menus/connection_error.h"
#include "game/menus/lab_map.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/screens.h"
#include "game/menus/settings_popup.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/prefs.h"
#include "game/shops/coin_shop.h"
#include "game/social/social_facade.h"
#include "game/social/social_list.h"
#include "game/ui/alert.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kMirroredSegmentZ = 0.1f;
constexpr Vec3 kCountersOnTheMap{-0.681f, 0.62f, 0};
constexpr float kSwipeTime = 0.5f;

// The windows of strip positions that a swipe pages between, and where a swipe from each leads.
struct Window {
  float min;
  float max;
};
// Both bounds are needed to tell the windows apart: kA and kB share the maximum 0, kB and kC the
// minimum -13.3.
constexpr Window kA{-7.1f, 0}, kB{-13.3f, 0}, kC{-13.3f, -7.1f}, kD{-19.3f, -13.3f}, kE{-28, -19.3f},
    kF{-34.5f, -28}, kG{-42, -34.5f};

struct Stop {
  float x;
  Window window;
};
struct Page {
  Window window;
  Stop right;                // the finger moved right, towards lab 1
  std::optional<Stop> left;  // towards the higher labs
};
// From kA a swipe to the left puts the strip at -10.67 under kB, and the next one at -20.8 under
// kC; a swipe back from there stops at -14.6 under kB. kA answers a swipe to the right by staying
// in kA, and kG has nothing further to the left.
const std::array<Page, 7> kPages{{
    {kA, {-1.45f, kA}, Stop{-10.67f, kB}},
    {kB, {-10.67f, kA}, Stop{-20.8f, kC}},
    {kC, {-14.6f, kB}, Stop{-26.8f, kD}},
    {kD, {-20.8f, kC}, Stop{-33, kE}},
    {kE, {-26.8f, kD}, Stop{-42, kF}},
    {kF, {-33, kE}, Stop{-42, kG}},
    {kG, {-39.26f, kF}, std::nullopt},
}};
// A swipe right that no page answers, from beyond this, lands here.
constexpr float kFallbackBeyond = -15;
constexpr Stop kFallback{-13.3f, kC};

constexpr const char* kFriendsRequest = "FB_Update_Record_Lab";
constexpr std::string_view kFriendCountMarker = "FBLabDialog_";
constexpr const char* kFriendMarkerTemplate = "FB_Prefeb/FB_Lab_Friend";
constexpr const char* kFriendCountTemplate = "FB_Prefeb/FB_Lab_FriendCount";

// The window that the rebuild sets for the active lab.
Window windowOf(int lab) {
  // Lab 4 gives index 2, so kC. The clamp puts lab 1 with lab 2 in kA and any lab past 7 in kF; kG
  // is never chosen here.
  constexpr std::array<Window, 6> kByLab{kA, kB, kC, kD, kE, kF};
  return kByLab[std::clamp(lab, 2, 7) - 2];
}

// Exact float comparison works because the bounds are set from the same literals; a bound that was
// computed or rounded would match no page.
bool sameWindow(Window a, Window b) { return a.min == b.min && a.max == b.max; }

// Accepts an empty pipe, so drawLab can pass on a failed lookup. A pipe with a y rotation counts
// as mirrored, and its segments get their own depth when shown.
void showPipe(ObjectRef pipe, bool shown) {
  if (!pipe) return;
  const bool mirrored = pipe->localRotation().y != 0;
  for (const ObjectRef& segment : pipe->children()) {
    segment->setActive(shown);
    if (shown && mirrored) segment->setLocalZ(kMirroredSegmentZ);
  }
}

ObjectRef zeroEnergyHint() {
  const auto map = labMapScreen()->get<s_menu>();
  return map ? map->pop_up : ObjectRef();
}

// The reference is emptied along with the object, because readTouch takes a set pop_up to mean
// that the hint is still on show.
void removeZeroEnergyHint() {
  const auto map = labMapScreen()->get<s_menu>();
  if (map && map->pop_up) {
    destroy(map->pop_up);
    map->pop_up = {};
  }
}

}  // namespace

s_menu_scroll::s_menu_scroll() {
  listen("Destory_FBDialog_Child", &s_menu_scroll::Destory_FBDialog_Child);
  listen("FB_Update_Lab", &s_menu_scroll::FB_Update_Lab);
}

void s_menu_scroll::onEnable() {
  fbModule::graphRequestEvent.subscribe(
      this, [this](bool isStatus, const std::string& msg) { graphRequestEvent(isStatus, msg); });
}

void s_menu_scroll::onDisable() { fbModule::graphRequestEvent.unsubscribe(this); }

void s_menu_scroll::onStart() {
  pop_up_Flag = false;
  s_goal::goal_active = false;
  menu_flag = true;
}

void s_menu_scroll::onUpdate() {
  // The rebuild comes before the touch, so a swipe in the same frame pages from the active lab's
  // window.
  if (menu_flag) setActive();
  readTouch();
  // takeBackKey is tested last, so the key is left untouched while a popup, a pending click or
  // another condition forbids quitting.
  if (do_click == 0 && !pop_up_Flag && s_touch_handler::allow_backPress && prefs::NewGDPRPrivacy.get() == 1 &&
      input().takeBackKey()) {
    world().requestQuit();
  }
}

ObjectRef s_menu_scroll::mapPart(std::string_view name) {
  return sceneObject("menu/main_screen/main_design")->findChild(name);
}

void s_menu_scroll::drawLab(int lab, bool open) {
  const ObjectRef picture = mapPart(fmt::format("episod_{}", lab));
  if (!picture) return;
  if (lab == kSeasonalLab) {
    picture->sprite()->show(s_menu::labPicture(lab, true));
    showPipe(mapPart("pipe_0"), open);
    return;
  }
  picture->sprite()->show(s_menu::labPicture(lab, open || lab == 1));
  if (lab == 1) return;
  picture->child("lock_image")->setActive(!open);
  picture->child(fmt::format("btn_star_{}", lab))->setActiveWithDescendants(open);
  // The pipe into lab n carries the number n - 1: lab 3 is fed by pipe_2.
  showPipe(mapPart(fmt::format("pipe_{}", lab - 1)), open);
}

void s_menu_scroll::setActive() {
  menu_flag = false;
  scr_MC_Play::game_mode = scr_MC_Play::kInMenus;
  send(owner().parent(), "count_star");
  mainCamera()->audio()->volume = 1;
  sceneObject("menu/buttons")->setLocalPosition(kCountersOnTheMap);

  drawLab(1, true);
  guarded([] { drawLab(kSeasonalLab, prefs::episod_status[kSeasonalLab].get() != 0); });
  for (int lab = 2; lab <= labOf(s_mainCamera::lastLevel); ++lab) {
    const bool open = isLabOpen(lab) && lab != s_menu::labBeingOpened;
    guarded([&] { drawLab(lab, open); });
  }

  release();
  Destory_FBDialog_Child();
  send(mainCamera(), "update_Data");
  if (const ObjectRef loading = find("loadScreen")) destroy(loading);
  setlimit();
}

void s_menu_scroll::setlimit() {
  const Window window = windowOf(prefs::active_episod.get());
  min_drag = window.min;
  max_drag = window.max;
}

void s_menu_scroll::Destory_FBDialog_Child() {
  for (int lab = 2; lab <= labOf(s_mainCamera::lastLevel); ++lab) {
    const ObjectRef markers = owner().findChild(fmt::format("episod_{}/FB_Dialog", lab));
    if (!markers) continue;
    for (const ObjectRef& marker : markers->children()) destroy(marker);
  }
}

void s_menu_scroll::FB_Update_Lab() {
  // Stored before the request goes out, since an answer that arrives with nothing waiting is
  // dropped.
  sendMsgLabLock = kFriendsRequest;
  send(mainCamera(), "getFriendsData");
}

void s_menu_scroll::graphRequestEvent(bool isStatus, const std::string& msg) {
  if (!isStatus || msg != "friendsData" || sendMsgLabLock.empty()) return;
  if (contains(sendMsgLabLock, kFriendsRequest)) FB_Update_Record_Lab();
  sendMsgLabLock.clear();
}

void s_menu_scroll::FB_Update_Record_Lab() {
  // Clearing first keeps repeated updates from stacking markers, and leaves none behind when the
  // check on me returns early.
  Destory_FBDialog_Child();
  // A friend beyond the levels this game has is shown on its last lab.
  for (fbModule::FacebookFriendsData& each : fbModule::data)
    each.level = std::min(each.level, s_mainCamera::lastLevel);
  if (fbModule::me == "0") return;
  for (int lab = 2; lab <= labOf(s_mainCamera::lastLevel); ++lab) {
    if (isLabOpen(lab)) continue;
    std::vector<const fbModule::FacebookFriendsData*> there;
    for (const fbModule::FacebookFriendsData& each : fbModule::data) {
      if (labOf(each.level) == lab && each.id != fbModule::me) there.push_back(&each);
    }
    const ObjectRef place = owner().findChild(fmt::format("episod_{}/FB_Dialog", lab));
    if (there.empty() || !place) continue;
    const bool alone = there.size() == 1;
    const ObjectRef marker = instantiate(alone ? kFriendMarkerTemplate : kFriendCountTemplate, place);
    if (!marker) continue;
    // A single friend's marker, such as FBLabDialogF_5, does not contain FBLabDialog_, so tap does
    // not take it for a count that opens a list.
    marker->setName(fmt::format("{}{}", alone ? "FBLabDialogF_" : kFriendCountMarker, lab));
    marker->setLocalPosition({0, 0, marker->localPosition().z});
    if (alone) {
      setText(marker->child("txt_FB_Level"), std::to_string(there.front()->level));
      showFriendPhoto(marker->child("FB_FR_Img"), *there.front());
    } else {
      setText(marker->child("txt_FB_FR_List"), std::to_string(there.size()));
    }
  }
}

void s_menu_scroll::tapFriendCount(ObjectRef marker) {
  do_click = 1;
  if (s_SettingScreen::sound_status == 1) playSound("MainButton");
  punchButton(marker);
  if (s_mainCamera::isInternetAvailable()) {
    send(sceneObject("menu"), "Facebook_LabList", marker->name());
    return;
  }
  ShopDetails_Weapon::last_Screen = ShopRoute::None;
  ShopDetails_Weapon::purchaseFailed = false;
  openAlert<s_connectionError>();
}

void s_menu_scroll::readTouch() {
  const std::optional<Touch>& touch = input().touch();
  if (!touch) return;
  const auto step = [&] { swipe_func(swipe.swipeDirection); };
  if (!s_goal::goal_active && !pop_up_Flag && swipe.follow(*touch, step, [&] { tap(touch->point); }))
    removeZeroEnergyHint();
  if (labMapScreen()->active() && s_mainCamera::energy == 0 && zeroEnergyHint()) {
    prefs::zeroEnergyHint.set(2);
    removeZeroEnergyHint();
  }
}

void s_menu_scroll::tap(Vec2 point) {
  const ObjectRef hit = pick(point);
  if (!hit || do_click != 0) return;
  if (contains(hit->name(), kFriendCountMarker)) return tapFriendCount(hit);
  if (hit->tag() != tags::kButton) return;
  do_click = 1;
  send(mainCamera(), "Btn_Clicked", hit);
}

void s_menu_scroll::swipe_func(float swipe_Direction) {
  if (!swipe.doSwipe) return;
  const bool toTheRight = swipe_Direction > 0;
  const auto page = std::ranges::find_if(kPages, [&](const Page& each) {
    return sameWindow(each.window, {min_drag, max_drag});
  });
  std::optional<Stop> stop;
  if (page != kPages.end()) stop = toTheRight ? std::optional(page->right) : page->left;
  // Only kD has this minimum, so the scroll goal is checked on the swipe from kD to kE.
  if (stop && page->window.min == kD.min && !toTheRight) checkScorllGoal();
  // Every page has a right stop, so this is reached only when the bounds match no page: at -20 the
  // strip lands on -13.3 in kC, at -10 it stays.
  if (!stop && toTheRight && owner().position().x < kFallbackBeyond) {
    moveTo(object(), {.x = kFallback.x}, {.time = kSwipeTime});
    min_drag = kFallback.window.min;
    max_drag = kFallback.window.max;
    return;
  }
  if (!stop) return;
  moveTo(object(), {.x = stop->x}, {.time = kSwipeTime, .ease = Ease::OutBack});
  // The bounds change at once, not when the tween ends, so a swipe during the half second already
  // pages from the new window.
  min_drag = stop->window.min;
  max_drag = stop->window.max;
}

void s_menu_scroll::checkScorllGoal() {
  const std::optional<int> slot = findGoalSlot("scrollLab");
  if (!slot) return;
  const goals& goal = s_mainCamera::mlist_notCompletedGoals[*slot];
  if (goal.status != 0 || goal.currentValue >= goal.limit) return;
  setGoalProgress(*slot, 1);
}

REGISTER_COMPONENT(s_menu_scroll);

}  // namespace game
