#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

int volumeOf(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

std::mutex levelsGuard;
MixLevels levelsSoFar;

// The library keeps the id of the device it opened to itself; it is the one that is open.
SDL_AudioDeviceID openedDevice() {
  constexpr SDL_AudioDeviceID kFewestTried = 32;
  for (SDL_AudioDeviceID device = 1; device < kFewestTried; ++device) {
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return device;
  }
  return 0;
}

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

MixLevels& MixLevels::operator+=(const MixLevels& other) {
  samples += other.samples;
  overFullScale += other.overFullScale;
  clipped += other.clipped;
  peak = std::max(peak, other.peak);
  return *this;
}

struct Mixer::Output {
  int rate = kSampleRate;
  int channels = 2;
  Limiter limiter{kSampleRate};
  bool keepsPace = false;
  SDL_AudioDeviceID device = 0;
  std::atomic<double> gameSeconds = 0;
  std::atomic<double> mixedSeconds = 0;
};

struct Mixer::Library {
  SoundCache<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk> clips;
  SoundCache<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> music;
};

std::unique_ptr<Mixer> Mixer::open(bool keepsPace) {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // In floating point a sum beyond full scale is kept, for the limiter to bring back.
  if (hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples) == 0) {
    return std::unique_ptr<Mixer>(new Mixer(keepsPace));
  }
  logInfo(fmt::format("No sound device ({}); playing without sound", SDL_GetError()));
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Mixer::Mixer(bool keepsPace) : library_(std::make_unique<Library>()), output_(std::make_unique<Output>()) {
  Mix_AllocateChannels(kChannelCount);
  Uint16 format = 0;
  Mix_QuerySpec(&output_->rate, &format, &output_->channels);
  output_->limiter = Limiter(output_->rate);
  output_->keepsPace = keepsPace;
  output_->device = openedDevice();
  Mix_SetPostMix(&Mixer::afterMixing, this);
}

Mixer::~Mixer() {
  Mix_SetPostMix(nullptr, nullptr);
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

MixLevels Mixer::levels() {
  const std::scoped_lock lock(levelsGuard);
  return levelsSoFar;
}

void Mixer::keepPace(double gameSeconds) {
  Output& output = *output_;
  output.gameSeconds = gameSeconds;
  if (output.mixedSeconds < gameSeconds) SDL_PauseAudioDevice(output.device, 0);
  const double slack = 4.0 * kBufferSamples / output.rate;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (gameSeconds - output.mixedSeconds > slack && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::yield();
  }
}

// On the device's thread, with the sum of every channel and the stream.
void Mixer::afterMixing(void* mixer, uint8_t* stream, int bytes) {
  Output& output = *static_cast<Mixer*>(mixer)->output_;
  const std::span<float> samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
  MixLevels seen{.samples = samples.size()};
  for (const float sample : samples) {
    seen.peak = std::max(seen.peak, std::abs(sample));
    seen.overFullScale += std::abs(sample) > 1;
  }
  output.limiter.process(samples, output.channels);
  seen.clipped = std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 1; });
  {
    const std::scoped_lock lock(levelsGuard);
    levelsSoFar += seen;
  }
  if (!output.keepsPace) return;
  output.mixedSeconds =
      output.mixedSeconds + static_cast<double>(samples.size()) / output.channels / output.rate;
  if (output.mixedSeconds >= output.gameSeconds) SDL_PauseAudioDevice(output.device, 1);
}

int Mixer::channelOf(SoundId sound) const {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (channels_[channel].sound == sound && Mix_Playing(channel)) return channel;
  }
  return -1;
}

}  // namespace engine
