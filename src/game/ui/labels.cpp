/*
 * Turns numbers and times into text and puts them on labels, at once or as a running count.
 */
#include "game/ui/labels.h"

#include <cmath>

namespace game {

std::string withSeparators(int64_t amount) {
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4, then at
  // 1. Stopping at firstDigit keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
    text.insert(text.begin() + at, ',');
  return text;
}

std::string asCountdown(float seconds) {
  // The fraction is dropped, so 432.9 shows as "07:12".
  const int whole = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void setText(ObjectRef label, std::string text) { label->text()->set(std::move(text)); }

void setNumber(ObjectRef label, int64_t number) { setText(label, std::to_string(number)); }

void setAmount(ObjectRef label, int64_t amount) { setText(label, withSeparators(amount)); }

Routine countUp(ObjectRef label, int from, int to, float duration, int steps) {
  if (steps > 0) {
    for (int step = 0; step < steps; ++step) {
      // From 0 to 100 in 4 steps this shows 0, 25, 50 and 75; the 100 follows the loop.
      setAmount(label, from + std::llround(static_cast<double>(to - from) * step / steps));
      co_await seconds(duration / static_cast<float>(steps));
    }
    setAmount(label, to);
    co_return;
  }
  const int ticks = static_cast<int>(duration * kTicksPerSecond);
  for (int tick = 0; tick < ticks; ++tick) {
    setAmount(label, from + int64_t{to - from} * tick / ticks);
    co_await nextTick();
  }
  setAmount(label, to);
}

}  // namespace game
