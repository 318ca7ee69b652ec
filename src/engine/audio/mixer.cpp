/*
 * Plays sounds through SDL_mixer, which is loaded at run time, and works on two threads. The
 * game's side starts, adjusts and stops sounds, finding each by the id noted in its channel slot
 * or in stream_. The device's thread calls afterMixing() with each mixed buffer, to measure it,
 * limit it and, when keeping pace, count its time. The threads share the levels under a lock, and
 * the game and mix times as atomics. open() makes sure of the library and the device before it
 * builds a Mixer.
 */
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
#include "engine/core/shared_library.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

// Gain 1 gives 128 and 0.5 gives 64; anything below 1/256 rounds to silence.
int volumeOf(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

// Guards levelsSoFar, which the device's thread adds to and levels() copies out.
std::mutex levelsGuard;
MixLevels levelsSoFar;

// The library keeps the id of the device it opened to itself; it is the one that is open.
SDL_AudioDeviceID openedDevice() {
  constexpr SDL_AudioDeviceID kFewestTried = 32;
  for (SDL_AudioDeviceID device = 1; device < kFewestTried; ++device) {
    // A paused device counts as open too. 0 is not a valid device id, so it can stand for none.
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return device;
  }
  return 0;
}

// The mixer maps a codec library for every kind of sound it knows, which would hold up the first frame and
// take memory in a game that is not heard: it is opened for the first sound, once for good.
struct Mix {
  // Declared first because members are set up in order, and the functions below are taken from it.
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  GRIMSPRAWL_LIBRARY_FUNCTION(library, openAudio, Mix_OpenAudio);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, closeAudio, Mix_CloseAudio);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, quit, Mix_Quit);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, allocateChannels, Mix_AllocateChannels);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, querySpec, Mix_QuerySpec);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, setPostMix, Mix_SetPostMix);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, loadClip, Mix_LoadWAV_RW);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, freeClip, Mix_FreeChunk);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, loadMusic, Mix_LoadMUS_RW);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, freeMusic, Mix_FreeMusic);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, groupAvailable, Mix_GroupAvailable);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, volume, Mix_Volume);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, playChannel, Mix_PlayChannel);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, playing, Mix_Playing);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, haltChannel, Mix_HaltChannel);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, pause, Mix_Pause);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, resume, Mix_Resume);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, volumeMusic, Mix_VolumeMusic);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, fadeInMusicPos, Mix_FadeInMusicPos);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, playingMusic, Mix_PlayingMusic);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, haltMusic, Mix_HaltMusic);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, pauseMusic, Mix_PauseMusic);
  GRIMSPRAWL_LIBRARY_FUNCTION(library, resumeMusic, Mix_ResumeMusic);
};

// Raises an Error when the library is missing. It stays open to the end, after the last mixer, since its
// codecs keep what they set up in their own memory.
const Mix& mix() {
  // Held by a pointer that is not deleted, so the library is not unloaded at exit. If the
  // constructor throws, the static stays unset and the next call tries again.
  static const Mix* const opened = new Mix();
  return *opened;
}

// Opens each file on first use and keeps it. One that fails is reported once.
template <class Sound>
class SoundCache {
 public:
  using Load = Sound* (*)(SDL_RWops*, int);
  using Free = void (*)(Sound*);
  SoundCache(Load load, Free free) : load_(load), free_(free) {}
  ~SoundCache() {
    for (const auto& [file, sound] : sounds_) free_(sound);
  }

  Sound* get(const std::filesystem::path& file) {
    const auto [entry, isNew] = sounds_.try_emplace(file);
    // SDL_TRUE has the loader close the file, even when loading fails. A failure stays in the map
    // as null, so later calls return it without another attempt.
    if (isNew) entry->second = load_(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE);
    if (isNew && !entry->second)
      logError(fmt::format("{} cannot be played: {}", file.string(), SDL_GetError()));
    return entry->second;
  }

 private:
  Load load_;
  Free free_;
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

// The rate and channel count are what was asked for, until the constructor puts in what the device
// really uses.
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
  SoundCache<Mix_Chunk> clips{mix().loadClip, mix().freeClip};
  SoundCache<Mix_Music> music{mix().loadMusic, mix().freeMusic};
};

std::unique_ptr<Mixer> Mixer::open(bool keepsPace) {
  const Mix* library = nullptr;
  std::string missing;
  try {
    library = &mix();
  } catch (const Error& failure) {
    missing = failure.what();
  }
  // Without the library SDL's audio is not started at all, and the log line gives the reason
  // caught above in place of SDL's.
  const bool hasDriver = library && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // In floating point a sum beyond full scale is kept, for the limiter to bring back.
  if (hasDriver && library->openAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples) == 0) {
    return std::unique_ptr<Mixer>(new Mixer(keepsPace));
  }
  logInfo(fmt::format("No sound device ({}); playing without sound", library ? SDL_GetError() : missing));
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Mixer::Mixer(bool keepsPace) : library_(std::make_unique<Library>()), output_(std::make_unique<Output>()) {
  mix().allocateChannels(kChannelCount);
  Uint16 format = 0;
  // The device may have been opened with another rate or channel count, and both the limiter's
  // release and the count of mixed seconds depend on them.
  mix().querySpec(&output_->rate, &format, &output_->channels);
  output_->limiter = Limiter(output_->rate);
  output_->keepsPace = keepsPace;
  output_->device = openedDevice();
  // Comes last, as the device's thread may call afterMixing() from here on, and that uses output_.
  mix().setPostMix(&Mixer::afterMixing, this);
}

Mixer::~Mixer() {
  // Unhooked first, so that afterMixing() is not called on a mixer being taken down. The sounds
  // are then freed while the library's audio is still open.
  mix().setPostMix(nullptr, nullptr);
  library_.reset();
  mix().closeAudio();
  mix().quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(SoundId sound, const std::filesystem::path& file, float gain, bool loop) {
  Mix_Chunk* clip = library_->clips.get(file);
  const int channel = mix().groupAvailable(kAnyChannel);
  if (!clip || channel < 0) return;
  // Set before the clip starts, or its beginning could sound at the volume of the channel's last
  // user.
  mix().volume(channel, volumeOf(gain));
  mix().playChannel(channel, clip, loop ? kForever : 0);
  channels_[channel] = {sound, loop};
}

void Mixer::stream(SoundId sound, const std::filesystem::path& file, float gain, bool loop, double position) {
  Mix_Music* music = library_->music.get(file);
  if (!music) return;
  mix().volumeMusic(volumeOf(gain));
  // Used for its start position, with a fade of 0 ms. It counts plays, so 1 means once, where
  // playChannel() counts repeats and takes 0 for that.
  mix().fadeInMusicPos(music, loop ? kForever : 1, 0, position);
  stream_ = {sound, loop};
}

void Mixer::setGain(SoundId sound, float gain) {
  if (stream_.sound == sound) mix().volumeMusic(volumeOf(gain));
  if (const int channel = channelOf(sound); channel >= 0) mix().volume(channel, volumeOf(gain));
}

void Mixer::stop(SoundId sound) {
  if (stream_.sound == sound) mix().haltMusic();
  if (const int channel = channelOf(sound); channel >= 0) mix().haltChannel(channel);
}

void Mixer::release(SoundId sound) {
  const int channel = channelOf(sound);
  // With no channel for the sound, the stream's flag is looked at, even if the stream is another
  // sound's; stop() compares ids, so that one plays on.
  if (channel >= 0 ? channels_[channel].loops : stream_.loops) stop(sound);
}

bool Mixer::isPlaying(SoundId sound) const {
  // stream_ keeps its id after the music ends, so the library is asked as well.
  return (stream_.sound == sound && mix().playingMusic()) || channelOf(sound) >= 0;
}

void Mixer::setPaused(bool paused) {
  paused ? mix().pause(kAnyChannel) : mix().resume(kAnyChannel);
  paused ? mix().pauseMusic() : mix().resumeMusic();
}

MixLevels Mixer::levels() {
  const std::scoped_lock lock(levelsGuard);
  return levelsSoFar;
}

void Mixer::keepPace(double gameSeconds) {
  Output& output = *output_;
  // Stored before the device is woken, so that afterMixing() does not compare with the old time
  // and pause it again.
  output.gameSeconds = gameSeconds;
  if (output.mixedSeconds < gameSeconds) SDL_PauseAudioDevice(output.device, 0);
  // Four buffers: 4 * 1024 / 44100 is about 0.09 s. The wait ends after a second at most, so a
  // stuck device cannot hang the game.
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
  // The peak and the sum's excess are measured before this, and clipping after it, as the limiter
  // works in place.
  output.limiter.process(samples, output.channels);
  seen.clipped = std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 1; });
  {
    const std::scoped_lock lock(levelsGuard);
    levelsSoFar += seen;
  }
  if (!output.keepsPace) return;
  // 2048 samples in 2 channels at 44100 Hz add about 0.023 s. Just this thread writes the value,
  // so reading and then storing loses nothing.
  output.mixedSeconds =
      output.mixedSeconds + static_cast<double>(samples.size()) / output.channels / output.rate;
  if (output.mixedSeconds >= output.gameSeconds) SDL_PauseAudioDevice(output.device, 1);
}

int Mixer::channelOf(SoundId sound) const {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    // A slot keeps its id after its clip ends, so the channel must also be playing.
    if (channels_[channel].sound == sound && mix().playing(channel)) return channel;
  }
  return -1;
}

}  // namespace engine
