/*
 * Answers for the machine from the environment, the C library and SDL. The system's description is
 * made once, with the device; the clock reads time and zone afresh at every call.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL_misc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace platform {
namespace {

// The territory of the locale that governs money: "in" for "hi_IN.UTF-8".
std::string countryOfLocale() {
  // The first variable that is set and not empty decides, even without a territory: LC_ALL=C gives
  // "" whatever LANG says.
  for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::size_t mark = locale.find('_');
    return mark == locale.npos ? "" : std::string(locale.substr(mark + 1, 2));
  }
  return "";
}

SystemInfo describeSystem(const Settings& settings) {
  utsname names{};
  uname(&names);
  return {SystemInfo::countryFrom(settings.country.empty() ? countryOfLocale() : settings.country),
          fmt::format("{} {}", names.sysname, names.release), names.machine};
}

}  // namespace

Instant SystemClock::now() const {
  return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::utcOffset(Instant at) const {
  const std::time_t time = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  tzset();  // the zone may have changed since the launch
  localtime_r(&time, &local);
  // Seconds east of UTC, with any summer time in force at that moment: 7200 for Berlin in July.
  return std::chrono::seconds(local.tm_gmtoff);
}

bool BrowserLinks::showInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

// The parameter has been moved from once the base is built, so the description reads the base's
// copy through this->settings().
DesktopDevice::DesktopDevice(Settings settings)
    : Device(std::move(settings)), system_(describeSystem(this->settings())) {}

}  // namespace platform
