/*
 * Runs the map of labs: it slides the strip to the current lab, marks it with rays and an arrow,
 * counts the stars and plays the opening of a new lab. Setting episod_rays asks for one pass of
 * onActive on the next update, and that pass either starts the opening through unlockNextLevel and
 * pipe_anim or just places the markers through animate_rays. episod_no names the lab that the
 * markers and the level grid use, so it is set before either routine starts. The prefs carry
 * progress between launches, while the s_menu_scroll flags hold back taps and popups during the
 * animations.
 */
#include "game/menus/lab_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/menus/energy_countdown.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/menu_prefs.h"
#include "game/menus/pipe_fill.h"
#include "game/menus/screens.h"
#include "game/menus/settings_popup.h"
#include "game/play/level_controller.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/social/inbox.h"
#include "game/social/social_facade.h"
#include "game/social/social_handler.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr int kStarsPerLab = 3 * kLevelsPerLab;

// How far the strip goes, beyond position_change, to bring a lab into view. Lab 1 needs no move.
constexpr std::array<float, kLabCount + 1> kLabOffsets{0, 0, 0.32f, 7.1f, 15, 19.3f, 28, 34.5f, 34.5f};

// Where the marker and its arrow stand for each lab, beyond position_change. The arrow points down at 180
// degrees and right at 270.
struct RaysPlace {
  Vec2 rays;
  float arrowAngle;
  Vec2 arrow;
};
// Entry 0 is empty so that a lab's number is its index. Places are relative to position_change,
// which setRaysPos adds to x.
constexpr std::array<RaysPlace, kLabCount + 1> kRaysPlaces{{
    {},
    {{-5.15f, 0.33f}, 180, {-5.14f, 2.21f}},
    {{1.43f, 2.6f}, 270, {-0.96f, 3.02f}},
    {{7.48f, 0.12f}, 180, {7.47f, 1.91f}},
    {{14.17f, 2.46f}, 270, {11.29f, 2.6f}},
    {{20.67f, 1.6f}, 180, {20.72f, 3.28f}},
    {{26.97f, 2}, 270, {23.61f, 1.65f}},
    {{33.1f, 1.5f}, 180, {33.15f, 3.4f}},
    {{39.81f, 2.23f}, 270, {37.55f, 3.42f}},
}};
constexpr float kRaysZ = -1.5f;
constexpr float kArrowZ = -1.9f;
constexpr float kParticlesZ = -1.8f;
constexpr float kArrowBob = 0.4f;

constexpr float kSlideTime = 0.8f;
constexpr Vec3 kEnergyHintPlace{-0.57f, 0.35f, -1};
constexpr float kEnergyHintTapZ = -3.1f;

bool soundIsOn() { return s_SettingScreen::sound_status == 1; }
bool musicIsOn() { return s_SettingScreen::music_status == 1; }

int labsInGame() { return labOf(s_mainCamera::lastLevel); }

int labOfLastUnlockedLevel() { return labOf(prefs::last_unlocked_level.get()); }

void colourChildren(ObjectRef parent, Color colour) {
  for (const ObjectRef& child : parent->children()) {
    if (const auto sprite = child->sprite()) sprite->color = colour;
  }
}

void playMenuMusic() {
  const auto music = sceneObject("menu")->audio();
  music->clip = "MainScreenBG";
  music->setEnabled(true);
  if (!music->playing()) music->play();
}

}  // namespace

// Lab 3 while closed gives the picture ending in "episod-3-0", and once open "episod-3-1".
std::string s_menu::labPicture(int lab, bool open) {
  return fmt::format("gameplay_material/Labs/Lab Images/episod-{}-{}", lab, open ? 1 : 0);
}

// SetTimer runs under its own name both here and from onEnable, and the two FB messages are
// accepted without any effect.
s_menu::s_menu() {
  listen("SetTimer", [this] { start(SetTimer(), "SetTimer"); });
  listen("count_star", &s_menu::count_star);
  listen("UpdateFB_Msg", [] {});
  listen("UpdateFB_Msg_Power", [] {});
}

ObjectRef s_menu::strip() const { return child("main_design"); }

void s_menu::onStart() {
  rays = child("main_design/rays");
  arrow = child("main_design/arrow");
  raysParticle = child("main_design/raysParticle");
  // Leaves the map's setup to the next onUpdate, when the markers found above are ready for
  // onActive to use.
  episod_rays = true;
  count_star();
  newGoal = 1;
}

void s_menu::onEnable() {
  eye = child("main_design/bg_box/eyeAnim");
  start(eyeAnim(), "eyeAnim");
  send(mainCamera(), "update_Data");
  start(SetTimer(), "SetTimer");
  if (s_mainCamera::isInternetAvailable() && fbModule::userLoggedIn())
    h_FB_Email::appRequestsDataOff = &fbModule::appRequestsData;
  fbModule::graphRequestEvent.subscribe(
      this, [this](bool isStatus, const std::string& msg) { graphRequestEvent(isStatus, msg); });
  if (SocialHandler::AppStore == "google") prefs::GoogleSignIn.set(0);
}

void s_menu::onDisable() {
  stop("eyeAnim");
  fbModule::graphRequestEvent.unsubscribe(this);
}

// Requests that friends sent while the map was shown become the ones the inbox lists.
void s_menu::graphRequestEvent(bool isStatus, const std::string& msg) const {
  if (!isStatus || msg != "appRequest" || fbModule::appRequestsData.empty()) return;
  // While the boosts screen is open or the map is hidden, the inbox keeps its present list. Since
  // appRequestsDataOff is a pointer, it shares the module's list rather than holding a copy, and
  // moves only to a longer one.
  const ObjectRef boosts = sceneObject("menu")->findChild(kPowerScreenName);
  if (!owner().active() || (boosts && boosts->active())) return;
  if (h_FB_Email::appRequestsDataOff->size() < fbModule::appRequestsData.size())
    h_FB_Email::appRequestsDataOff = &fbModule::appRequestsData;
}

void s_menu::onUpdate() {
  if (episod_rays) onActive();
}

void s_menu::onActive() {
  episod_rays = false;
  SocialHandler::specialMode.clear();
  int active = prefs::active_episod.get();
  // The seasonal lab has no place on the strip, so the map falls back to the lab of the last
  // unlocked level and stores that.
  if (active == kSeasonalLab) {
    active = labOfLastUnlockedLevel();
    prefs::active_episod.set(active);
  }
  s_menu_scroll::do_click = 0;
  callEpisodUnlock();
  if (s_mainCamera::energy == 0 && prefs::zeroEnergyHint.get() == 0)
    start(display_pop_up(), "display_pop_up");

  if (episod_unlocked) {
    episod_unlocked = false;
    s_menu_scroll::do_click = 1;
    for (const ObjectRef& marker : {rays, arrow, raysParticle}) marker->setActive(false);
    s_touch_handler::allow_backPress = false;
    int lab = prefs::episodToUnlock.get();
    // A lab stored in episodToUnlock goes before the one in memory, so an opening that was cut
    // short is played again. Zero means that none is stored, and episod_no decides.
    if (lab != 0) {
      episod_no = lab;
    } else {
      lab = episod_no;
    }
    // Marks the lab as still opening, and it is drawn closed, until the pipe that leads to it has
    // filled.
    labBeingOpened = lab;
    s_menu_scroll::drawLab(lab, false);
    slideTo(lab);
    unlockNextLevel(lab);
  } else {
    if (s_menu_scroll::menu_flag) {
      s_menu_scroll::pop_up_Flag = false;
      if (musicIsOn()) playMenuMusic();
      s_menu_scroll::do_click = 0;
      // The strip jumps back to its start before it slides. For lab 1 this jump is the whole move,
      // as slideTo does nothing below lab 2.
      strip()->setPosition({-1.4f, strip()->position().y, 0});
      slideTo(active);
    }
    for (const ObjectRef& marker : {rays, raysParticle, arrow}) marker->setActive(false);
    episod_no = active;
    start(animate_rays(), "animate_rays");
  }
  count_star();
}

// The target is absolute, so repeated calls don't add up. Lab 3 moves the strip to x = -7.1 -
// position_change, and a number beyond the last lab uses the last lab's offset.
void s_menu::slideTo(int lab) {
  if (lab < 2) return;
  const float offset = kLabOffsets[std::min(lab, kLabCount)];
  moveTo(strip(), {.x = -offset - position_change}, {.time = kSlideTime});
}

// Announces the first locked lab once, and only when the player has reached exactly the last level
// of the lab before it. For lab 4 that is lastLevelOf(3). The stored number keeps later passes
// from announcing the same lab again.
void s_menu::callEpisodUnlock() {
  const std::optional<int> lab = firstLockedLab(kFirstLabWithPass);
  if (!lab || *lab > labsInGame()) return;
  if (*lab == prefs::episodUnloockedCalled.get()) return;
  if (prefs::last_level_reached.get() != lastLevelOf(*lab - 1)) return;
  send(mainCamera(), "unlockNewEpisod");
  prefs::episodUnloockedCalled.set(*lab);
}

// Opens just the lab's first level in the database; the map and the prefs follow in pipe_anim.
void s_menu::unlockNextLevel(int lab) {
  database().execute("UPDATE levelInfo SET status = 1 WHERE id = ?", {firstLevelOf(lab)});
  start(pipe_anim(lab), "pipe_anim");
}

Routine s_menu::pipe_anim(int lab) {
  s_menu_scroll::do_click = 1;
  if (soundIsOn()) playOwnSound(object());
  co_await seconds(0.1);

  // A pipe carries the number of the lab it leaves, so opening lab 4 fills pipe_3. Its segments
  // are hidden first, so that the filling starts from an empty pipe.
  const ObjectRef pipe = s_menu_scroll::mapPart(fmt::format("pipe_{}", lab - 1));
  if (pipe) {
    for (const ObjectRef& segment : pipe->children()) segment->setActive(false);
    pipe->add<PipeAnimation>();
  }
  // The lab is open for good, whatever screen the player leaves for, so no later launch announces it again.
  prefs::episod_status[lab].set(1);
  prefs::episodToUnlock.set(0);
  // The larger value is kept, so opening a lab can't move the player's progress back.
  prefs::last_unlocked_level.set(std::max(prefs::last_unlocked_level.get(), firstLevelOf(lab)));

  s_menu_scroll::do_click = 1;
  s_menu_scroll::pop_up_Flag = true;
  episod_unlocked = false;
  for (const ObjectRef& marker : {rays, arrow, raysParticle}) marker->setActive(false);
  // Undoes the bar that onActive put on the back key. Taps stay locked until callLevelScreen.
  s_touch_handler::allow_backPress = true;
  if (musicIsOn()) playMenuMusic();

  // The open picture has to wait for the pipe to fill, or the lab would open before the flow
  // reaches it.
  co_await seconds(PipeAnimation::kFillTime);
  labBeingOpened = 0;
  s_menu_scroll::drawLab(lab, true);
  if (const ObjectRef picture = s_menu_scroll::mapPart(fmt::format("episod_{}", lab))) punchButton(picture);
  count_star();

  co_await animate_rays();
  arrow->setActive(true);
  callLevelScreen();
}

// Stores the lab only now, when its grid opens, and gives back the taps and popups that pipe_anim
// held.
void s_menu::callLevelScreen() {
  showLevelGrid();
  s_menu_scroll::do_click = 0;
  prefs::active_episod.set(episod_no);
  s_menu_scroll::pop_up_Flag = false;
}

void s_menu::setRaysPos() {
  if (episod_no == kSeasonalLab) {
    episod_no = labOfLastUnlockedLevel();
    prefs::active_episod.set(episod_no);
  }
  // The check keeps the table index in range. For any other number the markers appear where they
  // already stand.
  if (episod_no >= 1 && episod_no <= kLabCount) {
    const RaysPlace& place = kRaysPlaces[episod_no];
    rays->setLocalPosition({place.rays.x + position_change, place.rays.y, kRaysZ});
    arrow->setLocalRotation({0, 0, place.arrowAngle});
    arrow->setLocalPosition({place.arrow.x + position_change, place.arrow.y, kArrowZ});
  }
  rays->setActive(true);
  arrow->setActive(true);
  const Vec3 raysAt = rays->localPosition();
  raysParticle->setLocalPosition({raysAt.x, raysAt.y, kParticlesZ});
  raysParticle->setActive(true);
  // The bob is relative to where the arrow stands, so it starts after the arrow has been placed.
  moveBy(arrow, {0, kArrowBob, 0},
         {.time = 0.8f, .ease = Ease::Linear, .loop = Loop::PingPong, .local = true});
}

Routine s_menu::animate_rays() {
  if (s_mainCamera::isInternetAvailable() && fbModule::userLoggedIn()) send(strip(), "FB_Update_Lab");
  co_await seconds(0.5);
  // Made transparent before setRaysPos switches them on, so the rays don't flash at full strength
  // before the fade.
  colourChildren(rays, {0, 0, 0, 0});
  setRaysPos();
  // Takes 34 steps, from 0 to about 0.99.
  for (float alpha = 0; alpha <= 1; alpha += 0.03f) {
    colourChildren(rays, {1, 1, 1, alpha});
    co_await seconds(0.01);
  }
  // Two turns every 6 seconds, without end.
  rotateBy(rays, -2 * 360, {.time = 6, .ease = Ease::Linear, .loop = Loop::Repeat});
  send(mainCamera(), "update_Data");
}

void s_menu::count_star() {
  for (int lab = 1; lab <= labsInGame(); ++lab) {
    // Lab 1 is counted without asking, as it needs no opening. Other closed labs keep their label
    // as it is.
    if (lab != 1 && !isLabOpen(lab)) continue;
    const int stars = database()
                          .queryValue("SELECT SUM(totalStar) FROM levelInfo WHERE id <= ? AND id >= ?",
                                      {lastLevelOf(lab), firstLevelOf(lab)})
                          .asInt();
    const ObjectRef label = strip()->findChild(fmt::format("episod_{0}/btn_star_{0}/text_star_{0}", lab));
    if (label) setText(label, fmt::format("{}/{}", stars, kStarsPerLab));
  }
}

Routine s_menu::SetTimer() { co_await runEnergyCountdown(); }

Routine s_menu::display_pop_up() {
  // The wait lets the map settle first, so the energy has to be looked at again afterwards.
  co_await seconds(1);
  // The free refill may have filled the bar meanwhile.
  if (s_mainCamera::energy != 0) co_return;
  pop_up = takeFromPool("0_energy_popup");
  if (!pop_up) co_return;
  pop_up->child("sprite/redArrow")->setActive(false);
  pop_up->setPosition(kEnergyHintPlace);
  const ObjectRef tapToContinue = pop_up->child("taptoconti");
  const Vec3 at = tapToContinue->localPosition();
  tapToContinue->setLocalPosition({at.x, at.y, kEnergyHintTapZ});
  pop_up->setLocalScale({0, 0, 1});
  scaleTo(pop_up, {.x = 1, .y = 1}, {.time = 0.6f, .ease = Ease::OutBounce});
  // Stored only once the hint is really on screen. If the pool had none to give, or energy came
  // back, it can still appear another time.
  prefs::zeroEnergyHint.set(1);
}

Routine s_menu::eyeAnim() {
  if (!eye) co_return;
  // Each fade takes 14 steps of 0.03 seconds, about 0.42 seconds, with a short pause while the eye
  // is nearly gone. The loop has no end of its own; onDisable stops it by name.
  for (;;) {
    float alpha = 1;
    for (; alpha >= 0; alpha -= 0.075f) {
      eye->sprite()->color = {1, 1, 1, alpha};
      co_await seconds(0.03);
    }
    co_await seconds(0.1);
    for (alpha = 0; alpha <= 1; alpha += 0.075f) {
      eye->sprite()->color = {1, 1, 1, alpha};
      co_await seconds(0.03);
    }
  }
}

REGISTER_COMPONENT(s_menu);

}  // namespace game
