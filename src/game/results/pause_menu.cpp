/*
 * Runs the menu over a paused level and the HUD button that opens it. openMenu freezes the bodies
 * and locks the cannon, and resumeGame undoes this, unless the level was decided meanwhile and a
 * result panel takes over. Restart and leave act directly only on a level that has not begun;
 * otherwise askFirst passes the choice to the quit prompt. InstructionsOnScreen and
 * scr_MC_Play::Pause_active remember what lay beneath the menu, and decide how much resumeGame
 * gives back.
 */
#include "game/results/pause_menu.h"

#include "game/contraptions/target_weapon.h"
#include "game/menus/settings_popup.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/level_lifecycle.h"
#include "game/results/leave_level.h"
#include "game/results/quit_confirm.h"
#include "game/results/run_of_losses.h"
#include "game/shell/labs.h"
#include "game/shell/music.h"
#include "game/shell/prefs.h"

namespace game {

REGISTER_COMPONENT(s_pause);
REGISTER_COMPONENT(PauseButton);

namespace {

constexpr float kSliderAtZero = 5.94f;

constexpr float kBackdropOverLesson = -7.8f;
constexpr float kBackdropDepth = -4.7f;
constexpr float kSettingsCloser = -3;

// The level's lesson that waits under the menu, which the menu arms again when it goes.
constexpr std::string_view kEnergyLesson = "0_energy_popup(Clone)0";
constexpr std::string_view kPowerLesson = "p_GPPowerInst(Clone)";
// That level's wheel keeps still while its lesson shows.
constexpr int kWheelLevel = 35;

// The switches act at once and play their own click through clickIfSoundOn, so the press itself
// stays silent and takes no lock.
constexpr Press kSwitch{.wait = 0, .lock = false, .punch = false, .sound = false};

void putBackdropAt(float depth) { backdrop()->setLocalPosition({0, 0, depth}); }

void clickIfSoundOn(ObjectRef popup) {
  if (s_SettingScreen::sound_status == 1) playOwnSound(popup);
}

}  // namespace

s_pause::s_pause() {
  allow_click = false;  // until it has slid in
  tapPhase = TouchPhase::Began;
  onButton("btn_resume", &s_pause::resumeGame);
  onButton("btn_replay", &s_pause::restart);
  onButton("btn_levels", &s_pause::leave);
  onButton("btn_settings", &s_pause::openSettings);
  onButton("btn_music_on", &s_pause::switchMusic, kSwitch);
  onButton("btn_sound_on", &s_pause::switchSound, kSwitch);
  onButton("btn_lessGore", &s_pause::switchGore, kSwitch);
  onBackKey(&s_pause::resumeGame, kQuietAtOnce);
}

void s_pause::onStart() { start(openMenu()); }

Routine s_pause::openMenu() {
  if (InstructionsOnScreen == 1) putBackdropAt(kBackdropOverLesson);
  showSwitches();
  // A menu that follows the settings finds the bodies frozen still, and keeps what they had before.
  freezeBodies();
  co_await seconds(kOpenOrdinary);
  lockCannon();
  allow_click = true;
}

void s_pause::showSwitches() {
  // The switch stands for less gore, so it reads the other way round: a stored 0 shows as "OFF".
  const bool gory = prefs::BloodStatus.get() == 0;
  child("btn_lessGore")->sprite()->show(gory ? "off-switch" : "on-switch");
  setText(child("btn_lessGore/status_text"), gory ? "OFF" : "ON");
  child("btn_music_on")->sprite()->show(s_SettingScreen::music_status == 1 ? "music-btn" : "music-off-btn");
  child("btn_sound_on")
      ->sprite()
      ->show(s_SettingScreen::sound_status == 1 ? "sound-on-btn" : "sound-off-btn");
}

Routine s_pause::resumeGame() {
  // The level's clock runs on under the menu, so the outcome may already be known when the player
  // presses resume.
  if (levelWasDecided()) co_return co_await openDecidedPanel(object(), kCloseOrdinary, kCloseOrdinary);
  // Released before the closing wait, so a loss panel that was waiting for the menu can come up.
  holdsLevel = false;
  closePopup(object(), InstructionsOnScreen == 1 ? kStacked : kCloseOrdinary);
  co_await seconds(kCloseOrdinary);
  // Decided as the menu went: the panel has taken over, or is to be opened now.
  if (openWinPanelIfWon() || levelWasDecided()) co_return;

  // Reached only when the level is still undecided; a decided one returns above with its bodies
  // still frozen.
  thawBodies();
  // thawBodies has just released the bodies, so the wheel must be frozen again after it, for as
  // long as the lesson is there.
  if (currentLevel() == kWheelLevel && find(kEnergyLesson)) {
    if (const ObjectRef wheel = find("p_Rotating_Wheel(Clone)"); wheel && wheel->body())
      wheel->body()->freeze();
  }
  // The lesson had already paused the level, so the state goes back to that pause and not to
  // running. The cannon is not freed here.
  if (scr_MC_Play::Pause_active == scr_MC_Play::kPausedOverLesson) {
    scr_MC_Play::Pause_active = scr_MC_Play::kUnderLesson;
    sendOptional(find(kEnergyLesson), "setBool");
    co_return;
  }
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  if (InstructionsOnScreen == 1) {
    // A stacked close gives neither the music nor the level's sounds back.
    resumeMusic();
    // These two make up for the stacked close, and the cannon is not freed because the lesson
    // takes over again.
    unmuteLevel();
    giveLessonBack();
  } else {
    freeCannon();
  }
  InstructionsOnScreen = 0;
}

void s_pause::leaveLessonOverlay() {
  // Without a lesson under the menu the sheet was never moved, so there is nothing to put back.
  if (InstructionsOnScreen != 1) return;
  InstructionsOnScreen = 0;
  putBackdropAt(kBackdropDepth);
}

void s_pause::giveLessonBack() {
  // The two lessons want different backdrops: the energy lesson keeps the sheet, dimmed to 0.7,
  // while the power hint has it switched off.
  if (const ObjectRef lesson = find(kEnergyLesson)) {
    send(lesson, "setBool");
    putBackdropAt(kBackdropDepth);
    backdrop()->sprite()->color = {1, 1, 1, 0.7f};
  } else if (const ObjectRef hint = find(kPowerLesson)) {
    send(hint, "setBool");
    putBackdropAt(kBackdropDepth);
    backdrop()->setActive(false);
  }
}

Routine s_pause::restart() {
  // Once the level has begun the prompt decides, and nothing below runs, so the refund is kept for
  // levels that never started.
  if (levelHasBegun()) co_return co_await askFirst(s_Quit_Confirm::kRestart);
  clearLevel();
  endRunOnRestart();
  co_await seconds(0.5);
  refundUnbegunLevel();
  co_await leaveToPowerScreen(object(), ShopRoute::LevelFailed);
  leaveLessonOverlay();
}

Routine s_pause::leave() {
  if (levelHasBegun()) co_return co_await askFirst(s_Quit_Confirm::kLeave);
  endRunOfLosses();
  co_await leaveLevel(object(), LevelExit::LevelGrid);
  refundUnbegunLevel();
  leaveLessonOverlay();
}

Routine s_pause::askFirst(int quitCalled) {
  // Set before the prompt opens, because its onExit reads this to tell a restart from a leave.
  s_Quit_Confirm::quitCalled = quitCalled;
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  openQuitPrompt();
  leaveLessonOverlay();
}

Routine s_pause::openSettings() {
  // The bodies are not thawed on the way to the settings, so the level stays still beneath them.
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  if (const ObjectRef settings = instantiate("prefab/SettingScreen")) {
    settings->setPosition(settings->position() + Vec3(0, 0, kSettingsCloser));
    openPopup(settings, kStacked);
  }
}

void s_pause::switchMusic() {
  // Comes before the change, and depends on the sound switch, not on the music.
  clickIfSoundOn(object());
  const bool turningOn = s_SettingScreen::music_status == 0;
  if (turningOn) {
    s_SettingScreen::music_status = 1;
    // A saved position of 0 means nothing was kept, and the volume then stays as it is.
    if (prefs::PositionOnPause.get() != 0) {
      musicSource()->volume = prefs::volumeOnPause.get();
      prefs::setSliderPosition.set(prefs::PositionOnPause.get());
      prefs::setVolume.set(prefs::volumeOnPause.get());
    }
  } else {
    // Both values are saved before they are overwritten, or there would be nothing to return to. A
    // volume of 0.8 is kept in volumeOnPause, setVolume becomes 0, and switching on again restores
    // 0.8.
    prefs::volumeOnPause.set(prefs::setVolume.get());
    prefs::PositionOnPause.set(prefs::setSliderPosition.get());
    prefs::setVolume.set(0);
    prefs::setSliderPosition.set(kSliderAtZero);
    s_SettingScreen::music_status = 0;
  }
  showSwitches();
}

void s_pause::switchSound() {
  const bool turningOff = s_SettingScreen::sound_status == 1;
  // Turning the sound off still clicks, because the click comes before the status changes; turning
  // it on is silent.
  if (turningOff) clickIfSoundOn(object());
  s_SettingScreen::setSoundStatus(turningOff ? 0 : 1);
  const Ref<AudioSource> cameraSound = mainCamera()->audio();
  cameraSound->volume = turningOff ? 0.0f : 1.0f;
  cameraSound->setEnabled(!turningOff);
  prefs::setSoundStatus.set(s_SettingScreen::sound_status);
  showSwitches();
}

void s_pause::switchGore() {
  // Inverts the stored value: 0 sends 1 to the camera, and anything else sends 0.
  const int lessGore = prefs::BloodStatus.get() != 0 ? 0 : 1;
  clickIfSoundOn(object());
  send(mainCamera(), "setBloodOpecity", lessGore);
  showSwitches();
  if (inLevel()) {
    for (const auto& weapon : findAll<TargetWeapon>()) send(weapon->object(), "setBloodOpecity");
  }
}

void PauseButton::onUpdate() {
  // A touch is ignored once the targets or the zombies have run out, and while the level is
  // already paused, so a second menu cannot be opened over the first.
  const bool mayPause = scr_MC_Play::targetsRemain() && scr_MC_Play::Pause_active == scr_MC_Play::kRunning &&
                        scr_CannonMove::hasZombiesLeft();
  if (!mayPause || touchedObject(TouchPhase::Ended) != object()) return;
  punchButton(object());
  pauseLevel();
}

}  // namespace game
