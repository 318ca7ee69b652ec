#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// Plays clips, which are named by their path under sounds/. It is silent unless live, and what it plays
// stops when it ceases to be. Whether it is playing follows game time, with or without a sound device.
class AudioSource : public Component {
 public:
  enum class Group {
    Effect,  // silenced by AudioSystem::setEffectsMuted
    Music,   // streamed, so only the newest that is not muted is heard
    AlwaysHeard
  };

  std::string clip;
  float volume = 1;
  bool loop = false;
  bool muted = false;
  bool playOnEnable = false;
  Group group = Group::Effect;

  // Plays `clip` from its start, in place of the last play().
  void play();
  // Ends all that it plays.
  void stop();
  // Whether the last play() is still going.
  bool playing() const;
  // Plays another clip over whatever is sounding.
  void playOnce(std::string_view otherClip, float volumeScale = 1);

  void load(const Fields& fields) override;
  void onEnable() override;

 private:
  void setLive(bool live) override;
};

}  // namespace engine
