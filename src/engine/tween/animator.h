#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time. A clip may flip the object's sprite through frames, move, turn, scale and fade
// the object and its descendants along keyed tracks, and send the object messages at given moments.
class Animator : public TickingComponent {
 public:
  float speed = 1;

  // From the start. An unknown clip is reported.
  void play(int clipIndex = 0);
  void play(std::string_view clipName);
  void stop();
  void setPaused(bool paused);
  bool playing() const;

  void load(const Fields& fields) override;
  void advance() override;
};

}  // namespace engine
