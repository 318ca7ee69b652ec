#pragma once

#include <cstdint>

namespace engine {

// SplitMix64. The standard distributions differ between libraries, which would break recorded plays.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  // From `lowest` to `highest`, both included.
  int integer(int lowest, int highest) {
    if (highest <= lowest) return lowest;
    return lowest + static_cast<int>(next() % (static_cast<uint64_t>(highest - lowest) + 1));
  }

  float real(float lowest, float highest) {
    return lowest + (highest - lowest) * static_cast<float>(next() >> 40) / (1 << 24);
  }

 private:
  uint64_t state_;
};

}  // namespace engine
