#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

// The sound device: channels for clips held in memory, and one stream. The caller numbers each sound it
// starts, from 1. A number that is not sounding is ignored.
class Mixer {
 public:
  using SoundId = uint64_t;

  // Null, with a line in the log, if there is no device.
  static std::unique_ptr<Mixer> open();
  ~Mixer();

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

  Mixer();
  int channelOf(SoundId sound) const;  // -1 if it has none

  std::unique_ptr<Library> library_;
  std::array<Slot, kChannelCount> channels_;
  Slot stream_;
};

}  // namespace engine
