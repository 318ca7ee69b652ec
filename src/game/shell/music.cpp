/*
 * Switches the shared music source off and on around popups and picks its tune by where the player
 * is, while the level's other sounds are silenced through their volume. Suspending already loads
 * the fitting tune, and resuming chooses again in case the player has moved.
 */
#include "game/shell/music.h"

#include "game/menus/settings_popup.h"
#include "game/play/level_controller.h"
#include "game/shell/labs.h"

namespace game {
namespace {

bool musicIsOn() { return s_SettingScreen::music_status == 1; }

std::string_view fittingTune() {
  if (!inLevel()) return "MainScreenBG";
  return inSeasonalLab() ? "halloweenBG" : "GameplayBG-GS";
}

}  // namespace

Ref<AudioSource> musicSource() { return sceneObject("menu")->audio(); }

void suspendMusic() {
  if (!musicIsOn()) return;
  musicSource()->setEnabled(false);
  musicSource()->clip = fittingTune();
}

void resumeMusic() {
  if (!musicIsOn()) return;
  const Ref<AudioSource> source = musicSource();
  // Compared before the clip is assigned, or a change of tune would go unnoticed and the new one
  // might not be started.
  const bool changes = source->clip != fittingTune();
  source->clip = fittingTune();
  source->setEnabled(true);
  if (changes || !source->playing()) source->play();
}

void muteLevel() {
  for (const Ref<AudioSource>& source : findAll<AudioSource>()) {
    const std::string& tag = source->owner().tag();
    if (source != musicSource() && tag != tags::kPopup && tag != tags::kMainCamera) source->volume = 0;
  }
}

void unmuteLevel() {
  for (const Ref<AudioSource>& source : findAll<AudioSource>()) {
    // Volumes are not remembered by muteLevel, so each source comes back at 1.
    if (source != musicSource()) source->volume = 1;
  }
}

}  // namespace game
