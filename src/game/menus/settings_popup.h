#pragma once

#include "engine/audio/audio_system.h"
#include "game/ui/popup.h"

namespace game {

// The settings popup: the music slider, the sound and less-gore switches, the personalised-ads choice, the
// progress reset and four play statistics. It also owns the two sound switches, each 0 or 1.
class s_SettingScreen : public Popup {
 public:
  static inline int sound_status = 1;
  static inline int music_status = 1;

  // Effects are muted as a whole, so whoever plays one need not ask.
  static void setSoundStatus(int status) {
    sound_status = status;
    world().audio().setEffectsMuted(status == 0);
  }

  // The music volume that a finger at world x asks for, before playback clamps it to 1.
  static float volumeAt(float fingerX);
  // "hh:mm:ss" of a time played; whole days drop out.
  static std::string timePlayedText(float seconds);

  s_SettingScreen();
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 protected:
  bool takesInput() const override;
  bool takesBackKey() const override;

 private:
  struct Statistics {
    int levelsPlayed = 0;
    int stars = 0;
    float seconds = 0;
  };
  static Statistics readStatistics();

  void editTxt();
  void setSoundSlider();
  void dragSlider();
  void storeSlider();
  void showSwitch(std::string_view name, bool on);
  void switchSound();
  void switchNotification();
  void switchGore();
  Routine setvar();
  Routine reset_data();
  Routine onClose();
  Routine OnPersonalize();
  Routine callPause();
  void OnPersonlizedButton();
  void checkEpisodUnlock();

  Vec3 newposition{};
  Vec3 startPosition{};
  bool musicBtnDrag = false;
  ObjectRef sliderContainer;
  float k = 1;  // the music volume when it opened
  Vec3 storeSliderPosition{};
};

}  // namespace game
