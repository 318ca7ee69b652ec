/*
 * Fills the twenty level slots of one lab, ten to a page, from the level table, and marks friends
 * and the furthest level reached. While level_flag is set, the next update restores the menu music
 * and runs fill_data, which clears old badges, adds new ones, settles the grid and then draws each
 * row by its status. Enabling the grid picks the page to show and starts the energy countdown. A
 * non-empty SocialHandler::specialMode changes the title, the numbering and the page choice, and
 * leaves the friends out.
 */
#include "game/menus/level_grid.h"

#include <algorithm>

#include "game/menus/energy_countdown.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_pages.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/settings_popup.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/shell/screen_fitting.h"
#include "game/social/social_facade.h"
#include "game/social/social_handler.h"
#include "game/social/social_list.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr int kSlots = 20;
constexpr int kSlotsPerPage = 10;
constexpr int kStarsPerLab = 3 * kSlots;
// A level's status in its table.
constexpr int kLocked = 0;
constexpr int kReached = 1;
constexpr float kPageWidth = 18;
constexpr float kHintBob = 0.4f;
constexpr float kHintTime = 0.8f;
constexpr const char* kFriendBadgeTemplate = "FB_Prefeb/FB_Level_Container";

ObjectRef levelScreen() { return sceneObject("menu/level_screen"); }

ObjectRef arrowHint(std::string_view arrow) {
  return sceneObject("menu/level_screen/level_select")->child(arrow)->childAt(0);
}

// The levels of the lab that ends at `lastLevel`, in slot order.
std::vector<SqlRow> readLabLevels(int lastLevel) {
  const std::string table =
      SocialHandler::specialMode == SocialHandler::kSeasonalMode ? "special_edition" : "levelInfo";
  // Both ends are inclusive: a last level of 40 reads ids 21 to 40. The row's index becomes the
  // slot, so a missing id would move the later levels one slot forward.
  return database().query(
      fmt::format("SELECT status, totalStar, id FROM {} WHERE id <= ? AND id >= ? ORDER BY id", table),
      {lastLevel, lastLevel - kSlots + 1});
}

}  // namespace

void s_level_lock::onCreate() {
  level_flag = true;
  // Kept as a reference because activeAnimation moves the marker into a slot, where this lookup no
  // longer finds it.
  active_level = levelScreen()->child("active_level");
}

void s_level_lock::onEnable() {
  choosePage();
  start(runEnergyCountdown(), "SetTimer");
}

void s_level_lock::onUpdate() {
  if (!level_flag) return;
  restoreMenuMusic();
  fill_data();
}

void s_level_lock::restoreMenuMusic() {
  if (s_SettingScreen::music_status != 1) return;
  const auto music = sceneObject("menu")->audio();
  const std::string& clip = music->clip;
  const bool levelTune =
      contains(clip, "GameplayBG-GS") || contains(clip, "IndianBG1") || contains(clip, "halloweenBG");
  if (!music->enabled() || levelTune) {
    music->setEnabled(true);
    if (!contains(clip, "MainScreenBG")) {
      music->clip = "MainScreenBG";
      music->play();
    }
  }
  mainCamera()->audio()->volume = 1;
}

void s_level_lock::placeSlots() {
  const float spread = PixelManager::PixelMultiplier;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int page = slot / kSlotsPerPage;
    // Taking the column straight from the slot works only while kSlotsPerPage is a multiple of
    // kColumns. Row 0 lies half a row gap above the middle and row 1 half a gap below; the second
    // page starts 18 units further right, before scaling.
    const int column = slot % kColumns;
    const int row = (slot % kSlotsPerPage) / kColumns;
    const float x = page * kPageWidth + (column - (kColumns - 1) / 2.0f) * kColumnGap;
    const ObjectRef place = owner().childAt(slot);
    place->setLocalPosition({x * spread, (0.5f - row) * kRowGap, place->localPosition().z});
  }
}

void s_level_lock::fill_data() {
  stretchBackground();
  Destory_Fb_Level();
  if (const auto map = sceneObject("menu/main_screen")->get<s_menu>()) map->starsInaRaw = 0;
  if (s_mainCamera::isInternetAvailable() && fbModule::userLoggedIn() && SocialHandler::specialMode.empty())
    FB_Update_Record_Level();
  // The order matters: settleGrid takes the marker out of its old slot before the slots are drawn,
  // and showLabTitle sets the level_end that the query uses.
  settleGrid();
  showLabTitle();
  // A status other than locked or reached leaves the slot as it was; the stars count all the same.
  const std::vector<SqlRow> rows = readLabLevels(level_end);
  const int reached = prefs::last_unlocked_level.get();
  int total = 0;
  // With fewer rows than slots, the remaining slots keep what they showed.
  for (int slot = 0; slot < std::min<int>(std::ssize(rows), kSlots); ++slot) {
    const int status = rows[slot][0].asInt();
    const int stars = rows[slot][1].asInt();
    const int level = rows[slot][2].asInt();
    if (status == kLocked) drawLocked(slot);
    // The marker goes only to the furthest level reached; in a lab without it, the marker stays
    // hidden as settleGrid left it.
    if (status == kReached) drawReached(slot, level, stars, level == reached);
    total += stars;
  }
  const ObjectRef star = levelScreen()->child("star");
  if (star->childCount() > 0) setText(star->childAt(0), fmt::format("{}/{}", total, kStarsPerLab));
  send(mainCamera(), "update_Data");
}

void s_level_lock::stretchBackground() {
  const ObjectRef background = levelScreen()->child("main_bg");
  const Vec3 scale = background->localScale();
  background->setLocalScale({camera().aspect() * 18.5f / 1.775f, scale.y, scale.z});
}

void s_level_lock::settleGrid() {
  active_level->setParent(levelScreen());
  level_flag = false;
  s_level::releaseClickLock();
  sceneObject("menu/buttons")->setPosition(s_level_lock::kCountersOnTheGrid);
  active_level->setActive(false);
  placeSlots();
}

// The title, and the last level of the lab on show.
void s_level_lock::showLabTitle() {
  const bool seasonal = !SocialHandler::specialMode.empty();
  levelScreen()
      ->child("title_image")
      ->sprite()
      ->show(seasonal ? "lab-" + SocialHandler::specialMode : fmt::format("lab-{}", s_menu::episod_no));
  // Seasonal levels sit after a base: were it 400, level_end would be 420 and the slots would hold
  // ids 401 to 420, which drawReached numbers 1 to 20.
  level_end = seasonal ? SocialHandler::specialModeLevel + kSlots : lastLevelOf(s_menu::episod_no);
}

void s_level_lock::drawLocked(int slot) {
  const ObjectRef place = owner().childAt(slot);
  // Switched on again because activeAnimation hides this picture in the slot that holds the
  // marker.
  place->childAt(1)->setActive(true);
  place->childAt(1)->sprite()->show("lock-level");
  place->child("2_star")->setActiveWithDescendants(false);
  place->child(fmt::format("text_{}", slot + 1))->setActive(false);
}

void s_level_lock::drawReached(int slot, int level, int stars, bool markerHere) {
  const ObjectRef place = owner().childAt(slot);
  place->childAt(1)->setActive(true);
  place->childAt(1)->sprite()->show("level-bg-1");
  place->child("2_star")->setActiveWithDescendants(true);
  const ObjectRef label = place->child(fmt::format("text_{}", slot + 1));
  label->setActive(true);
  setNumber(label, SocialHandler::specialMode.empty() ? level : level - SocialHandler::specialModeLevel);
  for (int star = 1; star <= 3; ++star) {
    place->child(fmt::format("2_star/star_{}", star))
        ->sprite()
        ->show((star <= stars ? "activelevel-star" : "inactivelevel-star") + SocialHandler::CountryCode);
  }
  if (markerHere) activeAnimation(slot);
}

void s_level_lock::Destory_Fb_Level() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const ObjectRef place = owner().findChild(fmt::format("level_{}", slot));
    if (!place) continue;
    if (const ObjectRef badge = place->findChild(fmt::format("FBLevelCon_{}", slot))) destroy(badge);
  }
}

void s_level_lock::FB_Update_Record_Level() {
  // A friend beyond the levels this game has is shown on its last one.
  for (fbModule::FacebookFriendsData& each : fbModule::data)
    each.level = std::min(each.level, s_mainCamera::lastLevel);
  FB_Friend_Level_List.clear();
  for (const fbModule::FacebookFriendsData& each : fbModule::data) {
    if (labOf(each.level) == s_menu::episod_no && each.id != fbModule::me)
      FB_Friend_Level_List.push_back(each.level);
  }
  // unique drops only neighbouring repeats, so the sort must come first; the walk over the slots
  // also needs rising order.
  std::ranges::sort(FB_Friend_Level_List);
  const auto repeated = std::ranges::unique(FB_Friend_Level_List);
  FB_Friend_Level_List.erase(repeated.begin(), repeated.end());
  FB_CountList = 0;
  for (int slot = 1; slot <= kSlots; ++slot) Dispaly_FB_Value(slot);
}

void s_level_lock::Dispaly_FB_Value(int child_val1) {
  // FB_CountList points at the next level still to be shown, so this must be called for slots 1 to
  // 20 in order. If the lab before ends at 20 and the list holds 23 and 25, slot 3 uses 23 and
  // slot 5 uses 25; the others return here or at the check on the level.
  if (FB_CountList >= FB_Friend_Level_List.size()) return;
  const int level = lastLevelOf(s_menu::episod_no - 1) + child_val1;
  if (FB_Friend_Level_List[FB_CountList] != level) return;
  // Advanced before the place is looked up, so a slot without one does not block the friends after
  // it.
  ++FB_CountList;
  std::vector<const fbModule::FacebookFriendsData*> there;
  for (const fbModule::FacebookFriendsData& each : fbModule::data) {
    if (each.level == level && each.id != fbModule::me) there.push_back(&each);
  }
  const ObjectRef place = owner().findChild(fmt::format("level_{}", child_val1));
  const ObjectRef badge = place ? instantiate(kFriendBadgeTemplate, place) : ObjectRef();
  if (!badge) return;
  badge->setName(fmt::format("FBLevelCon_{}", child_val1));
  showFriendPhoto(badge->child("FB_FR_Img"), *there.front());
  const ObjectRef frame = badge->child("fbLevel");
  if (there.size() == 1) {
    frame->sprite()->show("Level_FB_FR1");
  } else {
    // Several friends: a tap on the frame lists them.
    frame->sprite()->show("Level_FB_FR");
    frame->setName(fmt::format("FBLevelDialog_{}", child_val1));
    frame->collider()->setEnabled(true);
  }
}

void s_level_lock::activeAnimation(int slot) {
  const ObjectRef place = owner().childAt(slot);
  place->childAt(1)->setActive(false);
  active_level->setLocalScale({1, 1, 1});
  active_level->setParent(place);
  active_level->setActive(true);
  active_level->setLocalPosition({0, 0, 0});
  // The pulse never ends by itself, so the earlier one is stopped before another starts.
  stop("pulse");
  start(startAnimation(active_level->childAt(0)), "pulse");
  send(mainCamera(), "update_Data");
}

Routine s_level_lock::startAnimation(ObjectRef image) {
  constexpr float kStep = 0.075f;
  constexpr double kWait = 0.03;
  const auto sprite = image->sprite();
  for (;;) {
    float alpha = 0;
    // Alpha climbs from 0 in steps of 0.075 to 0.975, then shows full white, then falls from 0.925
    // to 0.025; the half-step margin in the lower bound keeps rounding from adding or dropping a
    // step. That is 28 waits of 0.03 seconds, about 0.84 per pulse.
    for (; alpha <= 1; alpha += kStep) {
      sprite->color = {1, 1, 1, alpha};
      co_await seconds(kWait);
    }
    sprite->color = kWhite;
    co_await seconds(kWait);
    for (alpha = 1 - kStep; alpha > 0.05f - kStep / 2; alpha -= kStep) {
      sprite->color = {1, 1, 1, alpha};
      co_await seconds(kWait);
    }
  }
}

void s_level_lock::choosePage() {
  const ObjectRef right = arrowHint("btn_next_bottomRight");
  const ObjectRef left = arrowHint("btn_next_bottomLeft");
  const int reached = prefs::last_unlocked_level.get();
  // A one-time hint for a player whose furthest level is 11 to 19: the paging is set by hand to
  // the first page and the arrow hints bob. The preference set below keeps it from returning.
  if (reached >= 11 && reached <= 19 && prefs::arrowOnLevelNext.get() == 0) {
    for (const auto& [hint, by] : {std::pair(right, -kHintBob), std::pair(left, kHintBob)}) {
      hint->setActive(true);
      moveBy(hint, {0, by, 0}, {.time = kHintTime, .ease = Ease::Linear, .loop = Loop::PingPong});
    }
    sceneObject("menu/level_screen/level_select/btn_next_bottomRight")->setActive(true);
    sceneObject("menu/level_screen/level_select/btn_next_bottomLeft")->setActive(false);
    levelScreen()->child("paging_1")->sprite()->show("paging-1");
    levelScreen()->child("paging_2")->sprite()->show("paging");
    prefs::arrowOnLevelNext.set(1);
    return;
  }
  for (const ObjectRef& hint : {right, left}) {
    stopTweens(hint);
    hint->setActive(false);
  }
  int page = 1;
  if (!SocialHandler::specialMode.empty()) {
    const int open =
        database().queryValue("SELECT count(status) FROM special_edition WHERE status = 1").asInt();
    page = open > kSlotsPerPage ? 2 : 1;
  } else {
    // For a lab ending at level 40, a furthest level of 30 opens page 1 and 31 opens page 2, as
    // does any level beyond the lab.
    page = reached > lastLevelOf(s_menu::episod_no) - kSlotsPerPage ? 2 : 1;
  }
  s_level::showPage(page, page == 1 ? 0 : 0.3f);
}

REGISTER_COMPONENT(s_level_lock);

}  // namespace game
