/*
 * Drives the settings popup from opening to closing. onCreate restores the slider and switches
 * from the preferences, onUpdate turns a drag into music volume as it happens, and a release or
 * onClose writes volume and slider position back. The knob's place is kept as the container's
 * local x in storeSliderPosition, apart from the volume. Closing leads to the pause popup inside a
 * level and frees the lab map's input elsewhere.
 */
#include "game/menus/settings_popup.h"

#include <cmath>

#include "game/contraptions/target_weapon.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/menus/progress_reset.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/labs.h"
#include "game/shell/menu_hub.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/ui/alert.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(s_SettingScreen);

namespace {

constexpr IntPreference pushNotification{"pushNotification", 1};

constexpr float kRayLength = 10;
// The slider: a finger left of the first x is silence, right of the second full volume. Between, the
// container follows the finger at this offset, which keeps the knob under it.
constexpr float kSilentBelow = -3.8f;
constexpr float kFullFrom = -0.3f;
constexpr float kKnobOffset = 2.3f;
constexpr float kContainerSilent = 5.87f;
constexpr float kContainerFull = 9.47f;
constexpr float kTemplateDepth = -5;  // in the menus; a level's copy stands nearer
constexpr float kNearer = -3;
constexpr float kSwitchLabelX = 0.25f;  // on the side away from the knob

constexpr std::string_view kChoiceName = "GDPR_PersonalizedOnOFF";
constexpr std::string_view kChoiceTemplate = "prefab/GDPR/GDPR_PersonalizedOnOFF";

// Silent here because the switch handlers play the click themselves, and only while sound is on.
constexpr Press kSwitch{.wait = 0, .lock = false, .punch = false, .sound = false};

bool soundIsOn() { return s_SettingScreen::sound_status == 1; }

// Sums over the starred levels of one table; empty when none has a star.
std::optional<SqlRow> starredSums(std::string_view table) {
  // SUM over no rows yields one row of NULLs, not zero, hence the null check. readStatistics picks
  // columns 0, 2 and 3 by position, so their order matters.
  const auto rows = database().query(fmt::format(
      "SELECT SUM(status),SUM(totalRetry),SUM(levelTime),SUM(totalStar) FROM {} where totalStar > 0", table));
  if (rows.empty() || std::ranges::any_of(rows.front(), &SqlValue::isNull)) return std::nullopt;
  return rows.front();
}

}  // namespace

float s_SettingScreen::volumeAt(float fingerX) {
  if (fingerX <= kSilentBelow) return 0;
  if (fingerX >= kFullFrom) return 1;
  // A finger at -2 gives 2/3. The line already reaches 1 at x = -1 and climbs to about 1.23 just
  // before kFullFrom, while just right of kSilentBelow it starts at about 0.07.
  return (fingerX + 4) / 3;
}

std::string s_SettingScreen::timePlayedText(float seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  // 93784 seconds are one day and 7384 seconds, and give "02:03:04".
  return fmt::format("{:02}:{:02}:{:02}", whole % kSecondsPerDay / kSecondsPerHour,
                     whole % kSecondsPerHour / 60, whole % 60);
}

s_SettingScreen::s_SettingScreen() {
  rayLength = kRayLength;
  // reset_data plays its own click after its wait.
  onButton("resetBtn", &s_SettingScreen::reset_data, {.wait = 0, .sound = false});
  onButton("CloseBtn", &s_SettingScreen::onClose, {.wait = 0});
  onButton("sound_icon", &s_SettingScreen::switchSound, kSwitch);
  onButton("btn_notification", &s_SettingScreen::switchNotification, kSwitch);
  onButton("btn_blood", &s_SettingScreen::switchGore, kSwitch);
  onButton("Personalize", &s_SettingScreen::OnPersonalize, {.wait = 0});
  onBackKey(&s_SettingScreen::onClose, kQuietAtOnce);
}

// Its openers activate the whole tree after creating it, so these two are hidden at the start.
void s_SettingScreen::onStart() {
  child("pushNotification")->setActive(false);
  child("btn_google")->setActive(false);
}

void s_SettingScreen::onCreate() {
  sliderContainer = child("slider/sliderContainer");
  editTxt();

  k = prefs::setVolume.get();
  // Zero stands for a slider that was never moved, which then keeps the template's place. The ends
  // of its travel are 5.87 and 9.47.
  if (prefs::setSliderPosition.get() != 0) setSoundSlider();
  storeSliderPosition = sliderContainer->localPosition();
  // Taken over even when zero, so that closing without a drag writes zero back and the slider
  // still counts as unmoved.
  storeSliderPosition.x = prefs::setSliderPosition.get();
  musicSource()->volume = k;

  showSwitch("sound_icon", sound_status == 1);
  if (!inLevel()) {
    sendOptional(find("main_screen"), "UpdateFB_Msg");
    sendOptional(find("main_design"), "Destory_FBDialog_Child");
  }
  // Any other stored value leaves the switch as the template shows it.
  if (const int blood = prefs::BloodStatus.get(); blood == 0 || blood == 1)
    showSwitch("btn_blood", blood == 1);
  start(setvar());
}

void s_SettingScreen::setSoundSlider() {
  musicSource()->volume = prefs::setVolume.get();
  sliderContainer->setLocalX(prefs::setSliderPosition.get());
  startPosition = sliderContainer->localPosition();
}

s_SettingScreen::Statistics s_SettingScreen::readStatistics() {
  Statistics statistics;
  for (const std::string_view table : {"levelInfo", "special_edition"}) {
    // A table that doesn't exist, or has no starred level, adds nothing to the totals.
    if (!database().hasTable(std::string(table))) continue;
    if (const auto sums = starredSums(table)) {
      // This adds up the status column; it doesn't count rows.
      statistics.levelsPlayed += (*sums)[0].asInt();
      statistics.seconds += (*sums)[2].asFloat();
      statistics.stars += (*sums)[3].asInt();
    }
  }
  return statistics;
}

void s_SettingScreen::editTxt() {
  const Statistics statistics = readStatistics();
  setNumber(child("LevelPlayed/txtLevelPlayed"), statistics.levelsPlayed);
  setNumber(child("StarCollected/txtStarCollected"), statistics.stars);
  setText(child("TimePlayed/txtTimePlayed"), timePlayedText(statistics.seconds));
  setNumber(child("zombies_killed/txtzombiesKilled"), prefs::TotalKilledZombie.get());
}

Routine s_SettingScreen::setvar() {
  co_await seconds(0.5);
  // Stops the cannon from turning while the popup is open over a level.
  if (inLevel()) scr_CannonMove::allowCannonMove = 0;
}

// While the personalised-ads choice is open it is found by name, and the buttons underneath stay
// dead.
bool s_SettingScreen::takesInput() const { return allow_click && !find(kChoiceName); }

bool s_SettingScreen::takesBackKey() const {
  return Popup::takesBackKey() && !find("FB_LoginPage") && !find(kChoiceName);
}

void s_SettingScreen::onUpdate() {
  // The slider answers whatever else is open.
  if (touchedObject(TouchPhase::Began, kRayLength) == child("slider/sliderContainer/sliderBtn")) {
    musicBtnDrag = true;
    newposition = Vec3(input().touch()->point, 0);
  }
  if (musicBtnDrag && input().touch(TouchPhase::Moved)) dragSlider();
  // Any release stores, even one that began away from the knob; it then writes back the values
  // already held.
  if (input().touch(TouchPhase::Ended)) storeSlider();
  Popup::onUpdate();
}

void s_SettingScreen::dragSlider() {
  newposition = Vec3(input().touch()->point, 0);
  const float x = newposition.x;
  // At either end the container snaps to a fixed local x. Between them it is placed in world x, so
  // a finger at -2 puts it at 0.3.
  if (x <= kSilentBelow || x >= kFullFrom) {
    musicSource()->volume = volumeAt(x);
    music_status = x <= kSilentBelow ? 0 : 1;
    sliderContainer->setLocalX(x <= kSilentBelow ? kContainerSilent : kContainerFull);
  } else {
    if (x != startPosition.x) {
      musicSource()->volume = volumeAt(x);
      startPosition = newposition;
    }
    music_status = 1;
    sliderContainer->setX(x + kKnobOffset);
  }
  // Read back as a local position, because that is what setSoundSlider restores, although the drag
  // above sets world x.
  storeSliderPosition = sliderContainer->localPosition();
  prefs::volumeOnPause.set(0);
  prefs::PositionOnPause.set(0);
}

void s_SettingScreen::storeSlider() {
  musicBtnDrag = false;
  prefs::setVolume.set(musicSource()->volume);
  prefs::setSliderPosition.set(storeSliderPosition.x);
  startPosition = storeSliderPosition;
}

void s_SettingScreen::showSwitch(std::string_view name, bool on) {
  const ObjectRef button = child(name);
  button->sprite()->show(on ? "on-switch" : "off-switch");
  const ObjectRef label = button->child("txt_status");
  setText(label, on ? "ON" : "OFF");
  label->setLocalX(on ? -kSwitchLabelX : kSwitchLabelX);
}

void s_SettingScreen::switchSound() {
  if (sound_status != 0 && sound_status != 1) return;
  const bool turningOff = sound_status == 1;
  // The click has to come before setSoundStatus, which mutes all effects. Turning sound on makes
  // no click.
  if (turningOff) playOwnSound(object());
  setSoundStatus(turningOff ? 0 : 1);
  const Ref<AudioSource> cameraSound = mainCamera()->audio();
  cameraSound->volume = turningOff ? 0.0f : 1.0f;
  cameraSound->setEnabled(!turningOff);
  showSwitch("sound_icon", !turningOff);
  prefs::setSoundStatus.set(sound_status);
}

void s_SettingScreen::switchNotification() {
  if (soundIsOn()) playOwnSound(object());
  const bool turningOn = pushNotification.get() == 0;
  pushNotification.set(turningOn ? 1 : 0);
  showSwitch("btn_notification", turningOn);
}

void s_SettingScreen::switchGore() {
  if (soundIsOn()) playOwnSound(object());
  // Flips the stored value: 0 gives 1, anything else gives 0. The new value travels to the camera
  // with the message and isn't stored here.
  const int lessGore = prefs::BloodStatus.get() != 0 ? 0 : 1;
  send(mainCamera(), "setBloodOpecity", lessGore);
  showSwitch("btn_blood", lessGore == 1);
  if (inLevel()) {
    // This message carries no value, unlike the camera's, which is sent first.
    for (const auto& weapon : findAll<TargetWeapon>()) send(weapon->object(), "setBloodOpecity");
  }
}

Routine s_SettingScreen::reset_data() {
  co_await seconds(0.5);
  if (soundIsOn()) playOwnSound(object());
  // The question is handed this popup's object, and is skipped if it couldn't be created.
  if (const auto question = createAlert<s_resetGame>()) question->settings = object();
}

Routine s_SettingScreen::OnPersonalize() {
  co_await seconds(0.5);
  OnPersonlizedButton();
  // Clicks are allowed again while the choice is still open; takesInput holds them back until it
  // is gone.
  allow_click = true;
}

void s_SettingScreen::OnPersonlizedButton() {
  const ObjectRef choice = instantiate(kChoiceTemplate);
  if (!choice) return;
  // takesInput and takesBackKey search for exactly this name.
  choice->setName(std::string(kChoiceName));
  // A popup that isn't at the menu depth belongs to a level and stands nearer, so the choice is
  // moved by -3 to stay in front.
  if (owner().localPosition().z != kTemplateDepth)
    choice->setLocalPosition(choice->localPosition() + Vec3(0, 0, kNearer));
  openPopup(choice, 0.6f);
}

// The lab that is due by progress is named, so that the map plays that lab's unlock and no other.
void s_SettingScreen::checkEpisodUnlock() {
  // Dividing as double and rounding up counts a last lab that isn't full.
  const int lastLab = static_cast<int>(std::ceil(s_mainCamera::lastLevel / double(kLevelsPerLab)));
  for (int lab = kFirstLabWithPass; lab <= lastLab; ++lab) {
    // The first lab with status 0 decides, and the search ends there whether or not it is due. Lab
    // 4, for example, is due once three labs' worth of levels has been reached.
    if (prefs::episod_status[lab].get() != 0) continue;
    if (prefs::last_level_reached.get() >= kLevelsPerLab * (lab - 1)) {
      s_menu::episod_unlocked = true;
      prefs::episodToUnlock.set(lab);
      prefs::active_episod.set(lab);
    }
    return;
  }
}

Routine s_SettingScreen::onClose() {
  checkEpisodUnlock();
  co_await seconds(0.5);
  k = musicSource()->volume;
  prefs::setVolume.set(k);
  prefs::setSliderPosition.set(storeSliderPosition.x);
  // Inside a level the map's flags below stay untouched, and the pause popup takes over.
  if (inLevel()) co_return co_await callPause();

  s_menu_scroll::do_click = 0;
  s_menu::episod_rays = true;
  s_menu_scroll::pop_up_Flag = false;
  closePopup(object(), kCloseOrdinary);
}

Routine s_SettingScreen::callPause() {
  closePopup(object(), kStacked);
  co_await seconds(0.2);
  openPopup("prefab/pause", kStacked);
}

// Frees the map's input even if the popup goes away without onClose.
void s_SettingScreen::onDestroy() {
  if (inLevel()) return;
  s_menu_scroll::do_click = 0;
  s_menu_scroll::pop_up_Flag = false;
}

}  // namespace game
