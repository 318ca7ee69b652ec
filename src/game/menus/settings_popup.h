#pragma once

#include "engine/audio/audio_system.h"
#include "game/common.h"

namespace game {

// The settings popup, and the two sound switches, each 0 or 1.
class s_SettingScreen : public Behaviour {
 public:
  static inline int sound_status = 1;
  static inline int music_status = 1;

  // Effects are muted as a whole, so whoever plays one need not ask.
  static void setSoundStatus(int status) {
    sound_status = status;
    world().audio().setEffectsMuted(status == 0);
  }
};

}  // namespace game
