#pragma once

#include <chrono>

namespace platform {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;  // as a clock on the wall shows it

// The device's date and time. Unlike game time it runs on while the game is away, and it can be set back.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual Instant now() const = 0;
  // How far the device's time zone is ahead of UTC at that moment.
  virtual std::chrono::seconds utcOffset(Instant at) const = 0;

  LocalTime toLocal(Instant at) const { return LocalTime(at.time_since_epoch() + utcOffset(at)); }
  LocalTime localNow() const { return toLocal(now()); }
};

}  // namespace platform
