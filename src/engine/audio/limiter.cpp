/*
 * Scales each frame of samples by one gain, shared by its channels to keep their balance and
 * carried over between calls.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// After releaseSeconds, about 37% (1/e) of the missing gain is still missing.
Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling), recovery_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::process(std::span<float> samples, int channels) {
  for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
    const std::span<float> sample = samples.subspan(frame, channels);
    float peak = 0;
    for (const float value : sample) peak = std::max(peak, std::abs(value));
    gain_ = 1 - (1 - gain_) * recovery_;
    // Under a ceiling of 0.97, a peak of 1.94 brings the gain to 0.5.
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    // The clamp only takes off what rounding can add.
    for (float& value : sample) value = std::clamp(value * gain_, -ceiling_, ceiling_);
  }
}

}  // namespace engine
