/*
 * Plays keyed clips on an object and its descendants, one tick at a time. play() resets the
 * playback state and poses the object at time 0; advance() then adds a tick's worth of time, poses
 * again, sends the messages that fell due and ends a clip that does not loop. pose() turns a clip
 * time into a sprite frame and track values, which drive() writes to the targets. A relative track
 * writes only its change since the last pose, so its running offset has to be kept while the clip
 * runs.
 */
#include "engine/tween/animator.h"

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/message.h"
#include "engine/scene/object.h"
#include "engine/tween/clip.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

// Times are written as floats, a hair off a whole number of ticks.
constexpr double kTolerance = 1e-5;

// Sets the track's property to `value`, or for a relative track adds `value` to it.
void drive(Object& animated, const Clip::Track& track, float value) {
  // The path is looked up again at each pose, so a target that has gone is skipped and the other
  // tracks carry on.
  const ObjectRef target = track.path.empty() ? &animated : animated.findChild(track.path);
  if (!target) return;
  const auto from = [&](float current) { return track.relative ? current + value : value; };
  const Vec3 scale = target->localScale();
  switch (track.property) {
    using enum Clip::Track::Property;
    case X: return target->setLocalX(from(target->localPosition().x));
    case Y: return target->setLocalY(from(target->localPosition().y));
    case Angle: return target->setLocalAngle(from(target->localRotation().z));
    // A relative scale adds rather than multiplies: 0.5 on a scale of 2 gives 2.5.
    case Scale: return target->setLocalScale({from(scale.x), from(scale.y), scale.z});
    case ScaleX: return target->setLocalScale({from(scale.x), scale.y, scale.z});
    case ScaleY: return target->setLocalScale({scale.x, from(scale.y), scale.z});
    case Alpha:
      for (const auto& drawable : target->getAllInTree<Drawable>())
        drawable->setAlpha(from(drawable->color.a));
  }
}

}  // namespace

// The clips are shared, as they are const. The playback state is copied with its offsets, so a
// copy made in mid-clip goes on from the same moment and can still take back what the clip has
// added.
Animator::Animator(const Animator& other)
    : TickingComponent(other),
      speed(other.speed),
      clips_(other.clips_),
      clipOnEnable_(other.clipOnEnable_),
      playback_(other.playback_) {}

void Animator::load(const Fields& fields) {
  fields.read("speed", speed);
  for (const Fields& child : fields.children) {
    if (child.element != "Clip") child.fail("an Animator holds only Clip elements");
    clips_.push_back(std::make_shared<Clip>(child));
  }
  // This has to follow the loop above, which fills clips_. A name is tried before a number, so a
  // clip named "1" wins over the clip at index 1.
  if (const std::string* wanted = fields.find("play"); wanted && !wanted->empty()) {
    clipOnEnable_ = indexOf(*wanted);
    if (!clipOnEnable_) clipOnEnable_ = parseInt(*wanted);
    if (!clipOnEnable_ || *clipOnEnable_ < 0 || *clipOnEnable_ >= std::ssize(clips_)) {
      fields.fail(fmt::format("play=\"{}\" is none of its clips", *wanted));
    }
  }
}

void Animator::onEnable() {
  if (clipOnEnable_) play(*clipOnEnable_);
}

void Animator::play(int clipIndex) {
  if (clipIndex < 0 || clipIndex >= std::ssize(clips_)) {
    return reportMissing("animation clip", fmt::format("{} of {}", clipIndex, owner().path()));
  }
  // Must come before playback_ is replaced, while clip() and the offsets still belong to the old
  // clip. After stop() or a natural end nothing is running, and what was added stays.
  if (playback_.running) takeBackOffsets();
  ++interruptions_;
  // This also lifts a pause, and the frame of -1 makes pose() show the first frame whatever the
  // sprite shows now.
  playback_ = {.clipIndex = clipIndex, .running = true};
  playback_.offsets.resize(clip().tracks.size());
  // Only a target missing now is a mistake. One lost later is passed over.
  for (const Clip::Track& track : clip().tracks) {
    if (!track.path.empty()) owner().child(track.path);
  }
  if (!clip().frames.empty() && !owner().sprite()) reportMissing("Sprite to animate on", owner().path());
  pose(0);
}

void Animator::play(std::string_view clipName) {
  if (const auto index = indexOf(clipName)) return play(*index);
  reportMissing("animation clip", fmt::format("{} of {}", clipName, owner().path()));
}

void Animator::stop() {
  ++interruptions_;
  playback_.running = false;
}

void Animator::advance() {
  if (!playing() || speed <= 0) return;
  // Equals the `now` of the tick before, so the spans searched for messages meet without gap or
  // overlap. At the start it lies just below 0, or a message at time 0 would be left out.
  const double before = playback_.elapsed == 0 ? -kTolerance : playback_.elapsed + kTolerance;
  playback_.elapsed += static_cast<double>(speed) / kTicksPerSecond;
  const double now = playback_.elapsed + kTolerance;
  pose(clip().timeAfter(now));

  const int interruptionsBefore = interruptions_;
  for (const std::string& message : clip().messagesBetween(before, now)) {
    send(object(), message);
    if (interruptions_ != interruptionsBefore) return;
  }
  if (clip().loop == Loop::Once && now >= clip().length) {
    // Cleared before the event is raised, so that a listener may call play() without having its
    // new clip switched off here.
    playback_.running = false;
    completed.raise();
  }
}

// Valid only once play() has accepted an index; before that clipIndex is -1.
const Clip& Animator::clip() const { return *clips_[playback_.clipIndex]; }

std::optional<int> Animator::indexOf(std::string_view clipName) const {
  for (int index = 0; index < std::ssize(clips_); ++index) {
    if (clips_[index]->name == clipName) return index;
  }
  return {};
}

void Animator::pose(float time) {
  if (!clip().frames.empty()) {
    const int frame = clip().frameAt(time);
    if (std::exchange(playback_.frame, frame) != frame && owner().sprite()) {
      owner().sprite()->show(clip().frames[frame]);
    }
  }
  for (std::size_t index = 0; index < clip().tracks.size(); ++index) {
    const Clip::Track& track = clip().tracks[index];
    const float value = track.valueAt(time);
    // With keys 0:0 and 1:2, the pose at 0.5 adds 1 and the pose at 1 adds another 1. When a
    // repeating clip wraps to 0, the difference is -2 and brings the target back.
    drive(owner(), track, track.relative ? value - std::exchange(playback_.offsets[index], value) : value);
  }
}

// Otherwise a looping clip would carry its object a little further away each time it was restarted.
void Animator::takeBackOffsets() {
  for (std::size_t index = 0; index < clip().tracks.size(); ++index) {
    const Clip::Track& track = clip().tracks[index];
    if (track.relative) drive(owner(), track, -playback_.offsets[index]);
  }
}

}  // namespace engine
