/*
 * Converts moments to and from two stored text forms, and to local dates and hours. Both parsers
 * go through parseNumber and return nothing for text outside their form. The current time and the
 * time zone come from the device's clock.
 */
#include "game/shell/time_stamps.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/device.h"

namespace game {

namespace {

using namespace std::chrono;

using DateTicks = duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr Instant kFirstDay = sys_days(year(1) / January / 1);
constexpr Instant kLastDay = sys_days(year(9999) / December / 31);
constexpr uint64_t kLocalTimeMark = uint64_t{1} << 63;
// The low 62 bits, without the mark. The last day of 9999 is about 3.16e18 ticks, below 2^62, so a
// date fits.
constexpr uint64_t kTickBits = (uint64_t{1} << 62) - 1;

std::optional<int64_t> parseNumber(std::string_view text) {
  int64_t number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be one number: "", "12 " and a value beyond 64 bits are refused.
  if (error != std::errc() || stop != end) return {};
  return number;
}

platform::LocalTime toLocal(Instant moment) { return platform::device().clock().toLocal(moment); }

}  // namespace

Instant deviceNow() { return platform::device().clock().now(); }

double secondsSince(Instant moment) { return duration<double>(deviceNow() - moment).count(); }

std::string dateStamp(Instant moment) {
  const auto ticks = static_cast<uint64_t>(DateTicks(moment - kFirstDay).count());
  // The top bit makes the signed number negative, which parseDateStamp relies on. One second after
  // kFirstDay gives -9223372036844775808.
  return std::to_string(static_cast<int64_t>(ticks | kLocalTimeMark));
}

std::optional<Instant> parseDateStamp(std::string_view text) {
  const auto number = parseNumber(text);
  if (!number || *number >= 0) return {};
  return kFirstDay + floor<milliseconds>(DateTicks(static_cast<uint64_t>(*number) & kTickBits));
}

std::string unixStamp(Instant moment) {
  return std::to_string(floor<seconds>(moment).time_since_epoch().count());
}

std::optional<Instant> parseUnixStamp(std::string_view text) {
  const auto number = parseNumber(text);
  // Checked in whole seconds, before the number is converted to an Instant.
  if (!number || *number < 0 || sys_seconds(seconds(*number)) > floor<seconds>(kLastDay)) return {};
  return Instant(seconds(*number));
}

year_month_day localDate(Instant moment) { return year_month_day(floor<days>(toLocal(moment))); }

int localHour(Instant moment) {
  const platform::LocalTime local = toLocal(moment);
  // Local time less local midnight, so 0 to 23; floor keeps this true before 1970.
  return static_cast<int>(floor<hours>(local - floor<days>(local)).count());
}

std::string dayMonthYear(Instant moment) {
  const year_month_day date = localDate(moment);
  return fmt::format("{:02}{:02}{:04}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
}

}  // namespace game
