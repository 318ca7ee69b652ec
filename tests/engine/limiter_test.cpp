/*
 * Feeds stereo tones through a limiter and checks the peaks and the gain that come out. The
 * samples are changed in place. The gain carries over between calls, so the release test passes
 * its buffers through one limiter in order, while each loudness level starts with a new one.
 */
#include "engine/audio/limiter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using engine::Limiter;

namespace {

constexpr int kRate = 44100;

// Stereo frames of a 440 Hz tone at `level`, where 1 is full scale.
std::vector<float> tone(float level, double seconds) {
  std::vector<float> samples;
  for (int frame = 0; frame < seconds * kRate; ++frame) {
    const float value = level * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * frame / kRate));
    // The channels are opposite in sign, so averaging them would give silence, not the peak.
    samples.insert(samples.end(), {value, -value});
  }
  return samples;
}

float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Limiter, LeavesAQuietMixAsItIs) {
  Limiter limiter(kRate);
  std::vector<float> samples = tone(0.8f, 0.5);
  const std::vector<float> original = samples;
  limiter.process(samples, 2);
  EXPECT_EQ(samples, original);
}

TEST(Limiter, HoldsEveryLoudFrameUnderTheCeilingFromItsFirstSample) {
  for (const float level : {1.2f, 3.0f, 40.0f}) {
    Limiter limiter(kRate);
    std::vector<float> samples = tone(level, 0.5);
    limiter.process(samples, 2);
    EXPECT_LE(peakOf(samples), Limiter::kCeiling) << level;
    // Squeezed, not silenced: the loud part still comes near the ceiling.
    EXPECT_GT(peakOf(samples), 0.9f * Limiter::kCeiling) << level;
  }
}

TEST(Limiter, GivesTheGainBackOverItsReleaseAfterABurst) {
  Limiter limiter(kRate);
  std::vector<float> burst = tone(4, 0.1);
  limiter.process(burst, 2);
  // A level of 4 needs a gain of about a quarter, just under this bound.
  EXPECT_LT(limiter.gain(), 0.3f);

  std::vector<float> quiet = tone(0.5f, Limiter::kReleaseSeconds);
  limiter.process(quiet, 2);
  const float afterOneRelease = limiter.gain();
  // Starting near 0.25, an exponential return gives 1 - 0.75 / e, about 0.72.
  EXPECT_GT(afterOneRelease, 0.6f);  // two thirds of the way back, by then
  EXPECT_LT(afterOneRelease, 0.9f);
  std::vector<float> more = tone(0.5f, 5 * Limiter::kReleaseSeconds);
  limiter.process(more, 2);
  EXPECT_GT(limiter.gain(), 0.99f);
  EXPECT_LE(peakOf(more), 0.5f);
}

}  // namespace
