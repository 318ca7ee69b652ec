#pragma once

#include <string>
#include <vector>

#include "engine/resources/fields.h"
#include "engine/tween/tween.h"

namespace engine {

// One <Clip> of an Animator, as docs/motion-and-sound.md describes it. Times are in seconds from its start.
struct Clip {
  struct Track {
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha };
    struct Key {
      float time;
      float value;
    };

    std::string path;
    Property property = Property::X;
    std::vector<Key> keys;
    Ease ease = Ease::Linear;
    bool relative = false;

    float valueAt(float time) const;
  };

  struct Cue {
    float time;
    std::string message;
  };

  explicit Clip(const Fields& fields);

  // Where in the clip it is after playing this long.
  float timeAfter(double elapsed) const;
  int frameAt(float time) const;
  // The messages due after `from` and up to `to` seconds of playing, in order.
  std::vector<std::string> messagesBetween(double from, double to) const;

  std::string name;
  std::vector<std::string> frames;
  float framesPerSecond = 12;
  float length = 0;
  Loop loop = Loop::Once;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};

}  // namespace engine
