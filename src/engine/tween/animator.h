#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

struct Clip;

// Plays one clip at a time. A clip may flip the object's sprite through frames, move, turn, scale and fade
// the object and its descendants along keyed tracks, and send the object messages at given moments.
class Animator : public TickingComponent {
 public:
  Animator() = default;
  // The copy has no listeners.
  Animator(const Animator& other);

  float speed = 1;
  // When a clip that does not loop reaches its end.
  Event<> completed;

  // From the start. An unknown clip is reported.
  void play(int clipIndex = 0);
  void play(std::string_view clipName);
  // Leaves the pose as it is.
  void stop();
  void setPaused(bool paused) { playback_.paused = paused; }
  bool playing() const { return playback_.running && !playback_.paused; }
  // Of the clip played last; -1 before the first.
  int clipIndex() const { return playback_.clipIndex; }

  void load(const Fields& fields) override;
  void onEnable() override;
  void advance() override;

 private:
  struct Playback {
    int clipIndex = -1;
    double elapsed = 0;
    int frame = -1;
    std::vector<float> offsets;  // what each relative track has added so far
    bool running = false;
    bool paused = false;
  };

  const Clip& clip() const;
  std::optional<int> indexOf(std::string_view clipName) const;
  void pose(float time);
  void takeBackOffsets();

  std::vector<std::shared_ptr<const Clip>> clips_;
  std::optional<int> clipOnEnable_;
  Playback playback_;
  int interruptions_ = 0;  // lets advance() notice a play() or stop() by the receiver of a message
};

}  // namespace engine
