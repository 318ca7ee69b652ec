#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// The device's date and time, and the forms in which a moment is stored as text.
namespace game {

using platform::Instant;

inline constexpr int kSecondsPerHour = 60 * 60;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

Instant deviceNow();
// Negative when the clock has been set back since.
double secondsSince(Instant moment);

// The date form: tenths of a microsecond since 0001-01-01 UTC, as a 64-bit number with its top bit set.
std::string dateStamp(Instant moment = deviceNow());
std::optional<Instant> parseDateStamp(std::string_view text);

// Unix time: whole seconds since 1970-01-01 UTC.
std::string unixStamp(Instant moment = deviceNow());
std::optional<Instant> parseUnixStamp(std::string_view text);

// In the device's time zone.
std::chrono::year_month_day localDate(Instant moment = deviceNow());
int localHour(Instant moment = deviceNow());
std::string dayMonthYear(Instant moment = deviceNow());  // "05032027"

}  // namespace game
