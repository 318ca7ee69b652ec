#include "game/menus/level_grid.h"

#include "game/menus/energy_countdown.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/level_pages.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/settings_popup.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/screen_fitting.h"
#include "game/social/social_handler.h"
#include "game/ui/labels.h"
#include "game/ui/music.h"

namespace game {
namespace {

constexpr int kSlots = 20;
constexpr int kSlotsPerPage = 10;
constexpr int kStarsPerLab = 3 * kSlots;
constexpr float kPageWidth = 18;
constexpr float kHintBob = 0.4f;
constexpr float kHintTime = 0.8f;
// The counters move right to leave room for the back button.
constexpr Vec3 kCountersOnTheGrid{0.73f, 0.62f, 0};

ObjectRef levelScreen() { return sceneObject("menu/level_screen"); }

ObjectRef arrowHint(std::string_view arrow) {
  return sceneObject("menu/level_screen/level_select")->child(arrow)->childAt(0);
}

}  // namespace

void s_level_lock::onCreate() {
  level_flag = true;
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
    const int column = slot % kColumns;
    const int row = (slot % kSlotsPerPage) / kColumns;
    const float x = page * kPageWidth + (column - (kColumns - 1) / 2.0f) * kColumnGap;
    const ObjectRef place = owner().childAt(slot);
    place->setLocalPosition({x * spread, (0.5f - row) * kRowGap, place->localPosition().z});
  }
}

void s_level_lock::fill_data() {
  const ObjectRef screen = levelScreen();
  const ObjectRef background = screen->child("main_bg");
  const Vec3 scale = background->localScale();
  background->setLocalScale({camera().aspect() * 18.5f / 1.775f, scale.y, scale.z});
  if (const auto map = sceneObject("menu/main_screen")->get<s_menu>()) map->starsInaRaw = 0;

  active_level->setParent(screen);
  level_flag = false;
  s_menu_scroll::do_click = 0;
  sceneObject("menu/buttons")->setPosition(kCountersOnTheGrid);
  active_level->setActive(false);
  placeSlots();

  const bool seasonal = !SocialHandler::specialMode.empty();
  screen->child("title_image")
      ->sprite()
      ->show(seasonal ? "lab-" + SocialHandler::specialMode : fmt::format("lab-{}", s_menu::episod_no));
  level_end = seasonal ? SocialHandler::specialModeLevel + kSlots : lastLevelOf(s_menu::episod_no);
  const std::string table =
      SocialHandler::specialMode == SocialHandler::kSeasonalMode ? "special_edition" : "levelInfo";
  const std::vector<SqlRow> rows = database().query(
      fmt::format("SELECT status, totalStar, id FROM {} WHERE id <= ? AND id >= ? ORDER BY id", table),
      {level_end, level_end - kSlots + 1});

  const int reached = prefs::last_unlocked_level.get();
  int total = 0;
  int slot = 0;
  for (const SqlRow& row : rows) {
    if (slot >= kSlots) break;
    const int status = row[0].asInt();
    const int stars = row[1].asInt();
    const int id = row[2].asInt();
    const ObjectRef place = owner().childAt(slot);
    const std::string number = std::to_string(slot + 1);
    if (status == 0) {
      place->childAt(1)->setActive(true);
      place->childAt(1)->sprite()->show("lock-level");
      place->child("2_star")->setActiveWithDescendants(false);
      place->child("text_" + number)->setActive(false);
    } else if (status == 1) {
      place->childAt(1)->setActive(true);
      place->childAt(1)->sprite()->show("level-bg-1");
      place->child("2_star")->setActiveWithDescendants(true);
      const ObjectRef label = place->child("text_" + number);
      label->setActive(true);
      setNumber(label, seasonal ? id - SocialHandler::specialModeLevel : id);
      for (int star = 1; star <= 3; ++star) {
        place->child(fmt::format("2_star/star_{}", star))
            ->sprite()
            ->show((star <= stars ? "activelevel-star" : "inactivelevel-star") + SocialHandler::CountryCode);
      }
      if (id == reached) activeAnimation(slot);
    }
    total += stars;
    ++slot;
  }
  const ObjectRef star = screen->child("star");
  if (star->childCount() > 0) setText(star->childAt(0), fmt::format("{}/{}", total, kStarsPerLab));
  send(mainCamera(), "update_Data");
}

void s_level_lock::activeAnimation(int slot) {
  const ObjectRef place = owner().childAt(slot);
  place->childAt(1)->setActive(false);
  active_level->setLocalScale({1, 1, 1});
  active_level->setParent(place);
  active_level->setActive(true);
  active_level->setLocalPosition({0, 0, 0});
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
    page = reached > lastLevelOf(s_menu::episod_no) - kSlotsPerPage ? 2 : 1;
  }
  s_level::showPage(page, page == 1 ? 0 : 0.3f);
}

REGISTER_COMPONENT(s_level_lock);

}  // namespace game
