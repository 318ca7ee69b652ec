#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// What a tween changes. Two tweens of one object are rivals if they share a property and an axis.
struct TweenClaim {
  enum class Property { None, Position, Rotation, Scale, Tint };
  // A scale punch claims this in place of an axis: it rides on a tween that is still growing its object.
  static constexpr unsigned kSquash = 0b1000;
  static constexpr unsigned kAllAxes = 0b111 | kSquash;

  Property property = Property::None;
  unsigned axes = kAllAxes;  // bit 0 is x

  bool overlaps(TweenClaim other) const {
    return property != Property::None && property == other.property && (axes & other.axes) != 0;
  }
};

// What a tween does to its object. The system keeps the time.
class TweenEffect {
 public:
  virtual ~TweenEffect() = default;

  // When the delay is over and the rivals are gone.
  virtual void begin(Object&) {}
  // `share` is 0 at the start and 1 at the end; some eases overshoot.
  virtual void apply(Object& object, float share) = 0;
  // When it is stopped or replaced after it began.
  virtual void abandon(Object&) {}
};

// Runs the tweens. Game code uses the functions of tween.h.
class TweenSystem {
 public:
  void add(ObjectRef object, TweenClaim claim, std::unique_ptr<TweenEffect> effect, TweenOptions options);
  void advance();

  // All of the object's tweens, or those of that name.
  void stop(ObjectRef object, std::optional<std::string_view> name = {});
  // Spares those still in their delay.
  void stopRivals(ObjectRef object, TweenClaim claim);
  void setPaused(ObjectRef object, bool paused);
  bool hasAny(ObjectRef object) const;
  bool isChanging(ObjectRef object, TweenClaim claim) const;

 private:
  struct Tween {
    ObjectRef object;
    TweenClaim claim;
    std::unique_ptr<TweenEffect> effect;
    TweenOptions options;
    int64_t madeAtTick = 0;
    int64_t ticksRun = 0;
    int64_t runsCompleted = 0;
    bool begun = false;
    bool paused = false;
    bool ended = false;

    bool belongsTo(ObjectRef owner) const { return !ended && owner && object == owner; }
    bool moving() const;
    double timeSinceDelay() const;
    void countTick();
    void step();
    void stop();
  };

  void begin(Tween& tween);

  // In order of creation. Only advance() removes any, so callbacks may add and stop them freely.
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
