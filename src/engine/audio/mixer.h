#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

// What has gone out to the device, over every mixer of this process.
struct MixLevels {
  uint64_t samples = 0;
  uint64_t overFullScale = 0;  // in the sum of the sounds, which would clip without the limiter
  uint64_t clipped = 0;        // in what the limiter hands on
  float peak = 0;              // of the sum, where 1 is full scale

  MixLevels& operator+=(const MixLevels& other);
};

// The sound device: channels for clips held in memory, and one stream. The caller numbers each sound it
// starts, from 1. A number that is not sounding is ignored. The sounds are summed in floating point and
// pass a limiter on their way out.
class Mixer {
 public:
  using SoundId = uint64_t;

  // Null, with a line in the log, if there is no device. A mixer that keeps pace mixes no further than the
  // game has come (see keepPace), for a device that plays faster than real time, as SDL's disk driver can.
  static std::unique_ptr<Mixer> open(bool keepsPace = false);
  ~Mixer();

  static MixLevels levels();
  // Game time, from a mixer that keeps pace: the device mixes up to it and then waits, and the game waits
  // for the device when it is more than a little ahead. So the mix is what a player would hear.
  void keepPace(double gameSeconds);

  // Dropped if every channel is busy.
  void play(SoundId sound, const std::filesystem::path& file, float gain, bool loop);
  // In place of whatever was streaming, from `position` seconds in.
  void stream(SoundId sound, const std::filesystem::path& file, float gain, bool loop, double position);
  void setGain(SoundId sound, float gain);
  void stop(SoundId sound);
  // Stops a loop, but lets anything else ring out: the device runs a little behind the game.
  void release(SoundId sound);
  bool isPlaying(SoundId sound) const;
  void setPaused(bool paused);

 private:
  static constexpr int kChannelCount = 48;

  struct Slot {
    SoundId sound = 0;
    bool loops = false;
  };
  struct Library;

  explicit Mixer(bool keepsPace);
  int channelOf(SoundId sound) const;  // -1 if it has none
  static void afterMixing(void* mixer, uint8_t* stream, int bytes);

  std::unique_ptr<Library> library_;
  std::array<Slot, kChannelCount> channels_;
  Slot stream_;
  struct Output;
  std::unique_ptr<Output> output_;
};

}  // namespace engine
