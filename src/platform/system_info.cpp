/*
 * Maps a country code to its currency by searching a fixed table, while a three-letter value
 * passes through both functions unchanged.
 */
#include "platform/system_info.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace platform {
namespace {

constexpr struct {
  const char* code;
  const char* countries;
} kCurrencies[] = {
    {"EUR",
     "ad at ax be bg cy de ee es fi fr gf gp gr hr ie it lt lu lv mc me mq mt nl pt re si sk sm va yt"},
    {"CZK", "cz"},
    {"DKK", "dk"},
    {"GBP", "gb"},
    {"HUF", "hu"},
    {"PLN", "pl"},
    {"RON", "ro"},
    {"SEK", "se"},
};

}  // namespace

std::string SystemInfo::countryFrom(std::string_view given) {
  return given.size() == 2 ? engine::toLower(given) : std::string(given);
}

std::string SystemInfo::currency() const {
  if (country.size() == 3) return country;
  for (const auto& [code, countries] : kCurrencies) {
    // Compares whole space-separated codes, so "de" finds EUR, while a "DE" that countryFrom has
    // not lowered finds nothing.
    if (std::ranges::count(engine::split(countries), country) > 0) return code;
  }
  return "";
}

}  // namespace platform
