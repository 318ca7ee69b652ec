#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

int volumeOf(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

// Opens each file on first use and keeps it. One that fails is reported once.
template <class Sound, auto Load, auto Free>
class SoundCache {
 public:
  ~SoundCache() {
    for (const auto& [file, sound] : sounds_) Free(sound);
  }

  Sound* get(const std::filesystem::path& file) {
    const auto [entry, isNew] = sounds_.try_emplace(file);
    if (isNew) entry->second = Load(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE);
    if (isNew && !entry->second)
      logError(fmt::format("{} cannot be played: {}", file.string(), Mix_GetError()));
    return entry->second;
  }

 private:
  std::map<std::filesystem::path, Sound*> sounds_;
};

}  // namespace

struct Mixer::Library {
  SoundCache<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk> clips;
  SoundCache<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> music;
};

std::unique_ptr<Mixer> Mixer::open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::unique_ptr<Mixer>(new Mixer);
  }
  logInfo(fmt::format("No sound device ({}); playing without sound", SDL_GetError()));
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Mixer::Mixer() : library_(std::make_unique<Library>()) { Mix_AllocateChannels(kChannelCount); }

Mixer::~Mixer() {
  library_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(SoundId sound, const std::filesystem::path& file, float gain, bool loop) {
  Mix_Chunk* clip = library_->clips.get(file);
  const int channel = Mix_GroupAvailable(kAnyChannel);
  if (!clip || channel < 0) return;
  Mix_Volume(channel, volumeOf(gain));
  Mix_PlayChannel(channel, clip, loop ? kForever : 0);
  channels_[channel] = {sound, loop};
}

void Mixer::stream(SoundId sound, const std::filesystem::path& file, float gain, bool loop, double position) {
  Mix_Music* music = library_->music.get(file);
  if (!music) return;
  Mix_VolumeMusic(volumeOf(gain));
  Mix_FadeInMusicPos(music, loop ? kForever : 1, 0, position);
  stream_ = {sound, loop};
}

void Mixer::setGain(SoundId sound, float gain) {
  if (stream_.sound == sound) Mix_VolumeMusic(volumeOf(gain));
  if (const int channel = channelOf(sound); channel >= 0) Mix_Volume(channel, volumeOf(gain));
}

void Mixer::stop(SoundId sound) {
  if (stream_.sound == sound) Mix_HaltMusic();
  if (const int channel = channelOf(sound); channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::release(SoundId sound) {
  const int channel = channelOf(sound);
  if (channel >= 0 ? channels_[channel].loops : stream_.loops) stop(sound);
}

bool Mixer::isPlaying(SoundId sound) const {
  return (stream_.sound == sound && Mix_PlayingMusic()) || channelOf(sound) >= 0;
}

void Mixer::setPaused(bool paused) {
  paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

int Mixer::channelOf(SoundId sound) const {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channels_[channel].sound == sound && Mix_Playing(channel)) return channel;
  }
  return -1;
}

}  // namespace engine
