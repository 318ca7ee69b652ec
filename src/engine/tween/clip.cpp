/*
 * Reads a clip from its element and answers what it shows at a given time. The constructor settles
 * the frame rate first, then the tracks and cues, and last the length, which the other methods
 * divide by. An animator turns seconds played into a clip time with timeAfter(), and passes that
 * to frameAt() and to valueAt() of each track. messagesBetween() works on seconds played instead,
 * as it has to tell one pass of a loop from the next.
 */
#include "engine/tween/clip.h"

#include <algorithm>
#include <map>

#include "engine/core/strings.h"
#include "engine/routines/routine.h"

namespace engine {
namespace {

using Track = Clip::Track;

std::vector<Track::Key> readKeys(const Fields& fields) {
  std::vector<Track::Key> keys;
  const auto text = fields.require<std::string>("keys");
  for (const std::string_view key : split(text)) {
    const auto halves = split(key, ":");
    const auto time = halves.size() == 2 ? parseFloat(halves[0]) : std::nullopt;
    const auto value = halves.size() == 2 ? parseFloat(halves[1]) : std::nullopt;
    if (!time || !value) fields.fail(fmt::format("the key \"{}\" is not written time:value", key));
    // Equal times are let through, which makes a jump: with 0:0, 1:5 and 1:9 the value climbs
    // towards 5 and is 9 from time 1 on.
    if (!keys.empty() && *time < keys.back().time) fields.fail("the keys are not in order of time");
    keys.push_back({*time, *value});
  }
  // valueAt() and the Clip constructor both rely on there being at least one key.
  if (keys.empty()) fields.fail("a track needs a key");
  return keys;
}

Track readTrack(const Fields& fields) {
  using enum Track::Property;
  Track track;
  if (!fields.has("property")) fields.fail("the attribute property is missing");
  fields.read("property", track.property,
              {{"x", X},
               {"y", Y},
               {"angle", Angle},
               {"scale", Scale},
               {"scaleX", ScaleX},
               {"scaleY", ScaleY},
               {"alpha", Alpha}});
  fields.read("path", track.path);
  fields.read("relative", track.relative);
  readEase(fields, "ease", track.ease);
  track.keys = readKeys(fields);
  return track;
}

}  // namespace

float Track::valueAt(float time) const {
  // Finds the first key later than `time`. Before the first key its value holds, and after the
  // last key that one's. In between, next->time is above last.time, so the division below is never
  // by zero, even with keys at equal times.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, eased(ease, (time - last.time) / (next->time - last.time)));
}

Clip::Clip(const Fields& fields) {
  fields.read("name", name);
  fields.read("frames", frames);
  fields.read("loop", loop, {{"once", Loop::Once}, {"repeat", Loop::Repeat}, {"ping-pong", Loop::PingPong}});
  const auto frameCount = static_cast<float>(frames.size());
  const float givenLength = fields.get("length", 0.0f);
  // Spreads the frames over the given length: 6 frames in 2 seconds make 3 a second. An fps
  // attribute, read next, overrides this. The rate must be final before the events are read, as
  // their frame numbers are turned into seconds with it.
  if (givenLength > 0 && !frames.empty()) framesPerSecond = frameCount / givenLength;
  fields.read("fps", framesPerSecond);
  if (framesPerSecond <= 0) fields.fail("fps must be above 0");

  length = frameCount / framesPerSecond;
  for (const Fields& child : fields.children) {
    if (child.element == "Track") {
      length = std::max(length, tracks.emplace_back(readTrack(child)).keys.back().time);
    } else if (child.element == "Event") {
      const float time =
          child.has("frame") ? child.require<float>("frame") / framesPerSecond : child.require<float>("time");
      cues.push_back({time, child.require<std::string>("message")});
      length = std::max(length, time);
      if (givenLength > 0 && time > givenLength) child.fail("the event lies past the end of its clip");
    } else {
      child.fail("a Clip holds only Track and Event elements");
    }
  }
  // A given length wins over the one worked out, so keys past it are never reached. The floor of
  // one tick keeps the length above 0 for the divisions and fmod calls below.
  length = std::max(givenLength > 0 ? givenLength : length, kTickSeconds);
}

float Clip::timeAfter(double elapsed) const {
  if (loop == Loop::Once) return std::min(static_cast<float>(elapsed), length);
  if (loop == Loop::Repeat) return static_cast<float>(std::fmod(elapsed, length));
  // With a length of 2, both 1 and 3 seconds of playing give time 1, the first on the way out and
  // the second on the way back.
  return length - std::abs(static_cast<float>(std::fmod(elapsed, 2.0 * length)) - length);
}

int Clip::frameAt(float time) const {
  // The very end still belongs to the last frame.
  const auto frame = static_cast<int>(std::min(time, length - kTickSeconds / 2) * framesPerSecond);
  const auto count = static_cast<int>(frames.size());
  // When tracks or events make the clip longer than its frames, a clip played once holds the last
  // frame and a looping one starts the frames over. `count` must not be 0 here; pose() checks for
  // frames first.
  return loop == Loop::Once ? std::min(frame, count - 1) : frame % count;
}

std::vector<std::string> Clip::messagesBetween(double from, double to) const {
  std::multimap<double, std::string> due;
  const auto lastPass = loop == Loop::Once ? 0 : static_cast<int64_t>(to / length);
  // `from` may be slightly negative at the start of a clip, hence the clamp to pass 0.
  for (auto pass = std::clamp<int64_t>(static_cast<int64_t>(from / length), 0, lastPass); pass <= lastPass;
       ++pass) {
    for (const Cue& cue : cues) {
      // Odd passes run backwards. With a length of 2, a cue at 0.5 falls due at 0.5, 3.5 and 4.5
      // seconds.
      const float intoPass = loop == Loop::PingPong && pass % 2 == 1 ? length - cue.time : cue.time;
      // A turning point ends one pass and begins the next, but is reached only once.
      if (loop == Loop::PingPong && pass > 0 && intoPass == 0) continue;
      const double moment = static_cast<double>(pass) * length + intoPass;
      if (moment > from && moment <= to) due.emplace(moment, cue.message);
    }
  }
  std::vector<std::string> messages;
  // The multimap has sorted the messages by moment, and those due at the same moment keep the
  // order in which they were added.
  for (auto& [moment, message] : due) messages.push_back(std::move(message));
  return messages;
}

}  // namespace engine
