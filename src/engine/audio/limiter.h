#pragma once

#include <span>

namespace engine {

// Keeps a mix under a ceiling below full scale, so that many sounds at once never clip. The gain drops at
// once to what the loudest sample of a frame allows, and recovers towards 1 over the release time.
class Limiter {
 public:
  static constexpr float kCeiling = 0.97f;
  static constexpr float kReleaseSeconds = 0.25f;

  explicit Limiter(int sampleRate, float ceiling = kCeiling, float releaseSeconds = kReleaseSeconds);

  // Interleaved frames of `channels` samples each, in place.
  void process(std::span<float> samples, int channels);
  float gain() const { return gain_; }

 private:
  float ceiling_;
  float recovery_;  // of what the gain lacks of 1, the part that stays after one frame
  float gain_ = 1;
};

}  // namespace engine
