/*
 * Keeps a list of voices, one for each playing of a clip, and works out their ends from file
 * length and game time, so the account holds without a device. Starting a clip just records a
 * voice. advance() then begins changed clips anew, drops what is over and brings the mixer in line
 * with what is left. The two sides are tied by the voice id that begin() hands out.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/ogg.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::size_t kRecentClipsKept = 64;

}  // namespace

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

bool AudioSystem::openDevice(bool keepsPace) {
  if (!mixer_) mixer_ = Mixer::open(keepsPace);
  keepsPace_ = keepsPace && mixer_;
  return mixer_ != nullptr;
}

void AudioSystem::setSuspended(bool suspended) {
  suspended_ = suspended;
  if (mixer_) mixer_->setPaused(suspended);
}

void AudioSystem::advance() {
  // A looping stream is placed by its endsAt, so retireFinished() moves that on before feedMixer()
  // reads it.
  followClipChanges();
  retireFinished();
  if (deviceWanted_ && !suspended_ &&
      std::ranges::any_of(voices_, [&](const Voice& voice) { return gainOf(voice) > 0; })) {
    // Cleared before the attempt, so a device that fails to open is not tried again on every call.
    deviceWanted_ = false;
    openDevice();
  }
  if (mixer_ && !suspended_) feedMixer();
  if (keepsPace_) mixer_->keepPace(gameTime());
}

std::vector<std::string> AudioSystem::audibleClips() const {
  std::vector<std::string> clips;
  for (const Voice& voice : voices_) {
    if (!suspended_ && gainOf(voice) > 0 && !isDrownedOut(voice)) clips.push_back(voice.clip);
  }
  return clips;
}

template <class Test>
void AudioSystem::silenceIf(Test test) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (!test(voice)) return false;
    if (mixer_) mixer_->stop(voice.id);
    return true;
  });
}

void AudioSystem::play(AudioSource& source) {
  // Clips begun by playOnce() are not main, so they ring on when the source plays anew.
  silenceIf([&](const Voice& voice) { return voice.main && voice.source.pointer() == &source; });
  begin(source, source.clip, 1, true);
}

void AudioSystem::playOnce(AudioSource& source, std::string_view clip, float volumeScale) {
  begin(source, clip, volumeScale, false);
}

void AudioSystem::stop(const AudioSource& source) {
  silenceIf([&](const Voice& voice) { return voice.source.pointer() == &source; });
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  return std::ranges::any_of(
      voices_, [&](const Voice& voice) { return voice.main && voice.source.pointer() == &source; });
}

void AudioSystem::begin(AudioSource& source, std::string_view clip, float volumeScale, bool main) {
  if (clip.empty()) return;
  const ClipFile& file = fileOf(clip);
  if (file.length <= 0) return;

  const int64_t tick = world().tickCount();
  const auto isTwin = [&](const Voice& other) { return other.file == &file && other.beganAtTick == tick; };
  // Asked before the new voice is added, or it would find itself as its own twin.
  if (std::ranges::none_of(voices_, isTwin)) recentClips_.emplace_back(clip);
  if (recentClips_.size() > kRecentClipsKept) recentClips_.pop_front();
  // Counting up first makes the first id 1, since 0 is what an unused slot of the mixer holds.
  voices_.push_back(
      {&source, std::string(clip), &file, volumeScale, main, tick, gameTime() + file.length, ++voicesBegun_});
}

// A clip that cannot be played is reported the first time only.
const AudioSystem::ClipFile& AudioSystem::fileOf(std::string_view clip) {
  if (const auto known = files_.find(clip); known != files_.end()) return known->second;
  // The entry is made before the file is read, so a failure leaves a length of 0, which begin()
  // turns away. Map entries stay in place as others are added, so voices can point at them.
  ClipFile& file = files_[std::string(clip)];
  const std::string resource = fmt::format("sounds/{}", clip);
  if (const auto path = resources::locate(resource)) {
    guarded([&] {
      const auto length = oggVorbisLength(resources::read(resource));
      if (!length) throw Error("{} is not an Ogg Vorbis file", path->string());
      file = {*path, *length};
    });
  } else {
    reportMissing("sound", clip);
  }
  return file;
}

void AudioSystem::followClipChanges() {
  // Collected first, because play() erases from voices_ and appends to it, which would upset a
  // loop over it. A clip changed to an empty name just ends the old one.
  std::vector<Ref<AudioSource>> changed;
  for (const Voice& voice : voices_) {
    if (voice.main && voice.clip != voice.source->clip) changed.push_back(voice.source);
  }
  for (const auto& source : changed) play(*source);
}

void AudioSystem::retireFinished() {
  for (Voice& voice : voices_) {
    // Added to the old end and not to the present time, so rounds do not drift: a 3 s loop due at
    // 10.0 and seen at 10.02 next ends at 13.0.
    if (loops(voice) && voice.endsAt <= gameTime()) voice.endsAt += voice.file->length;
  }
  std::erase_if(voices_, [&](const Voice& voice) {
    if (voice.endsAt > gameTime() || loops(voice)) return false;
    if (mixer_) mixer_->release(voice.id);
    return true;
  });
}

void AudioSystem::feedMixer() {
  for (Voice& voice : voices_) {
    // A voice is new on its first pass alone. A one-shot effect that was muted or found no channel
    // then is not started late, while a loop is tried again on later passes.
    const bool isNew = !std::exchange(voice.offered, true);
    if (isDrownedOut(voice)) {
      mixer_->stop(voice.id);
    } else if (mixer_->isPlaying(voice.id)) {
      mixer_->setGain(voice.id, gainOf(voice));
    } else if (isStreamed(voice) && (isNew || loops(voice))) {
      // A loop taken up again joins where it would have been: 60 s long, ending at 100 with the
      // time at 70, it starts 30 s in. A new stream starts even at gain 0, so unmuting it later
      // just needs setGain().
      const double position = isNew ? 0 : voice.file->length - (voice.endsAt - gameTime());
      mixer_->stream(voice.id, voice.file->path, gainOf(voice), loops(voice), position);
    } else if ((isNew || loops(voice)) && gainOf(voice) > 0) {
      mixer_->play(voice.id, voice.file->path, gainOf(voice), loops(voice));
    }
  }
}

bool AudioSystem::loops(const Voice& voice) { return voice.main && voice.source->loop; }

bool AudioSystem::isStreamed(const Voice& voice) {
  return voice.main && voice.source->group == AudioSource::Group::Music;
}

float AudioSystem::gainOf(const Voice& voice) const {
  const AudioSource& source = *voice.source;
  if (source.muted || (effectsMuted_ && source.group == AudioSource::Group::Effect)) return 0;
  return std::clamp(source.volume * voice.volumeScale, 0.0f, 1.0f);
}

// There is one stream, for the newest music that can be heard. Copies of a clip begun in the same tick would
// only add up to a blare, so the loudest stands for them all.
bool AudioSystem::isDrownedOut(const Voice& voice) const {
  return std::ranges::any_of(voices_, [&](const Voice& other) {
    if (isStreamed(voice) && isStreamed(other)) {
      // Being audible counts before being newer: audible music with id 7 beats muted music with id
      // 9. Ids differ, so there are no ties.
      return std::pair(gainOf(other) > 0, other.id) > std::pair(gainOf(voice) > 0, voice.id);
    }
    return other.file == voice.file && other.beganAtTick == voice.beganAtTick &&
           std::pair(gainOf(other), other.id) > std::pair(gainOf(voice), voice.id);
  });
}

}  // namespace engine
