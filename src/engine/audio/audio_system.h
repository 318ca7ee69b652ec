#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class AudioSource;
class Mixer;

// Keeps account, in game time, of what every AudioSource plays, and has the sound device follow if there is
// one.
class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();

  // Without a device it logs one line, returns false and stays silent. A device that keeps pace mixes in
  // step with game time, however fast the game runs (Mixer::open).
  bool openDevice(bool keepsPace = false);
  // The same once a sound can first be heard: until then neither the device nor its library is opened.
  void openDeviceWhenHeard() { deviceWanted_ = true; }
  // Holds all sound while the app is paused.
  void setSuspended(bool suspended);
  void setEffectsMuted(bool muted) { effectsMuted_ = muted; }
  void advance();

  // The last clips begun, muted or not, oldest first. One begun many times in a tick is there once.
  const std::deque<std::string>& recentClips() const { return recentClips_; }
  // The clips that a player would hear now.
  std::vector<std::string> audibleClips() const;

 private:
  friend class AudioSource;

  struct ClipFile {
    std::filesystem::path path;
    double length = 0;  // 0 if it cannot be played
  };

  // One playing of one clip.
  struct Voice {
    Ref<AudioSource> source;
    std::string clip;
    const ClipFile* file = nullptr;
    float volumeScale = 1;
    bool main = false;  // begun by play(), so it follows the source's clip and loop
    int64_t beganAtTick = 0;
    double endsAt = 0;  // the game time at which this time round is over
    uint64_t id = 0;
    bool offered = false;  // the mixer has had its chance to play it
  };

  void play(AudioSource& source);
  void playOnce(AudioSource& source, std::string_view clip, float volumeScale);
  void stop(const AudioSource& source);
  bool isPlaying(const AudioSource& source) const;

  void begin(AudioSource& source, std::string_view clip, float volumeScale, bool main);
  template <class Test>
  void silenceIf(Test test);
  const ClipFile& fileOf(std::string_view clip);
  void followClipChanges();
  void retireFinished();
  void feedMixer();

  static bool loops(const Voice& voice);
  static bool isStreamed(const Voice& voice);
  float gainOf(const Voice& voice) const;
  bool isDrownedOut(const Voice& voice) const;

  std::unique_ptr<Mixer> mixer_;
  bool deviceWanted_ = false;
  std::vector<Voice> voices_;  // oldest first
  std::map<std::string, ClipFile, std::less<>> files_;
  std::deque<std::string> recentClips_;
  uint64_t voicesBegun_ = 0;
  bool effectsMuted_ = false;
  bool suspended_ = false;
  bool keepsPace_ = false;
};

}  // namespace engine
