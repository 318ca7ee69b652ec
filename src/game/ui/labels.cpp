#include "game/ui/labels.h"

namespace game {

std::string withSeparators(int64_t amount) {
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
    text.insert(text.begin() + at, ',');
  return text;
}

std::string asCountdown(float seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void setText(ObjectRef label, std::string text) { label->text()->set(std::move(text)); }

void setNumber(ObjectRef label, int64_t number) { setText(label, std::to_string(number)); }

void setAmount(ObjectRef label, int64_t amount) { setText(label, withSeparators(amount)); }

Routine countUp(ObjectRef label, int from, int to, float duration) {
  const int steps = static_cast<int>(duration * kTicksPerSecond);
  for (int step = 0; step < steps; ++step) {
    setAmount(label, from + int64_t{to - from} * step / steps);
    co_await nextTick();
  }
  setAmount(label, to);
}

}  // namespace game
