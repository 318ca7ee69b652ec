// The part of fbModule that builds stories and limits how often they are told.

#include <cctype>
#include <charconv>
#include <cmath>

#include "game/shell/preference.h"
#include "game/shell/time_stamps.h"
#include "game/social/social_facade.h"
#include "platform/device.h"

namespace game {

namespace prefs {
constexpr TextPreference lastGraphStoryPosted{"lastGraphStoryPosted", "0"};  // when the next is allowed
}

namespace {

// Once shut, the throttle stays shut for 28,800 seconds.
constexpr double kStoryInterval = 8 * kSecondsPerHour;
// Taken off the clock reading and therefore also contained in the stored stamp, so it cancels out
// when the two are compared. A new value would shift the clock against stamps already saved.
constexpr double kThrottleEpoch = 8 * kSecondsPerHour;  // in Unix time

// A stored text that is not wholly a finite number reads as 0, which leaves the throttle open.
double throttleOpensAt() {
  const std::string stored = prefs::lastGraphStoryPosted.get();
  double opensAt = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), opensAt);
  // from_chars() stops at the first character it can't use and accepts "inf" and "nan". Without
  // these checks "12x" would read as 12, and an infinite or NaN stamp would keep the throttle shut
  // for good.
  const bool readable =
      error == std::errc() && end == stored.data() + stored.size() && std::isfinite(opensAt);
  return readable ? opensAt : 0;
}

bool throttleIsOpen() { return throttleOpensAt() <= fbModule::getLocalTimeStamp(); }

// Closes it behind itself.
bool passThrottle() {
  // Tested before stamping: a stamp on a refused try would push the opening eight hours further
  // each time.
  if (!throttleIsOpen()) return false;
  fbModule::settingTimeStamp();
  return true;
}

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // Works byte by byte, so a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9". The test
    // against 0x80 keeps the locale from letting other bytes through.
    const bool unreserved = byte < 0x80 && (std::isalnum(byte) || contains("-._~", std::string(1, byte)));
    encoded += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::string storyUrl(std::string_view type, std::string_view title, std::string_view image,
                     std::string_view description) {
  // Only the title and description are encoded here; the type and image must already be fit for a
  // query.
  const platform::Settings& settings = platform::device().settings();
  const std::string page = fmt::format("http://{}/grimsprawl.html", settings.webHost);
  return fmt::format(
      "{0}?fb:app_id={1}&og:type=grimsprawl:{2}&og:url={0}&og:title={3}&og:image={4}&og:description={5}",
      page, settings.socialAppId, type, percentEncoded(title), image, percentEncoded(description));
}

}  // namespace

double fbModule::getLocalTimeStamp() { return DateTimeToUnixTimestamp(deviceNow()) - kThrottleEpoch; }

void fbModule::settingTimeStamp() {
  // A story told at stamp 1000 stores 29800, and throttleIsOpen() refuses until the clock reads
  // that.
  prefs::lastGraphStoryPosted.set(fmt::format("{}", getLocalTimeStamp() + kStoryInterval));
}

void fbModule::postingGraphStory(std::string_view, std::string_view, std::string_view, int) {
  passThrottle();
}

fbModule::Story fbModule::postingPassAFriendStory(std::string_view title, std::string_view imgPath,
                                                  std::string_view description) {
  // All the stories share one stamp, so telling this one also holds back the others.
  if (!passThrottle()) return {};
  return storyUrl("friend", title, imgPath, description);
}

fbModule::Story fbModule::postingSentEnergyStory(std::string_view title, std::string_view imgPath,
                                                 std::string_view description) {
  if (!passThrottle()) return {};
  return storyUrl("energy", title, imgPath, description);
}

fbModule::Story fbModule::postingUnlockPowerGraphStory(std::string_view title, std::string_view imgPath,
                                                       std::string_view description, int noFeedStory) {
  // Tests the throttle without closing it: a recent story can hold this one back, but this one
  // never delays the next.
  if (!throttleIsOpen()) return {};
  return storyUrl("power", title, imgPath, description) + (noFeedStory == 1 ? "&no_feed_story=1" : "");
}

}  // namespace game
