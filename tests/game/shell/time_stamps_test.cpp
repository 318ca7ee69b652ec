/*
 * Checks the two text forms of a moment, and local dates, against the test's fixed clock.
 */
#include "game/shell/time_stamps.h"

#include "support/game_test.h"

namespace game {
namespace {

using TimeStamps = GameTest;

// The date stamp counts ticks of 100 ns, less 2^63: 639398448000000000 - 9223372036854775808 =
// -8583973588854775808.
TEST_F(TimeStamps, AMomentSurvivesBothForms) {
  // 2027-03-05 12:00 UTC is 63,939,844,800 seconds after the year 1 began.
  EXPECT_EQ(dateStamp(), "-8583973588854775808");
  EXPECT_EQ(unixStamp(), "1804248000");
  EXPECT_EQ(parseDateStamp(dateStamp()), deviceNow());
  EXPECT_EQ(parseUnixStamp(unixStamp()), deviceNow());

  // The last number fits 64 bits and is still refused.
  for (const char* text : {"", "soon", "-12 ", "99999999999999999999", "9223372036854775807"}) {
    EXPECT_FALSE(parseDateStamp(text)) << text;
    EXPECT_FALSE(parseUnixStamp(text)) << text;
  }
}

TEST_F(TimeStamps, DatesAndHoursAreLocal) {
  // 12:00 UTC plus 13 hours is 01:00 on the next day, 6 March.
  device().clock().setUtcOffset(std::chrono::hours(13));
  EXPECT_EQ(dayMonthYear(), "06032027");
  EXPECT_EQ(localHour(), 1);
}

}  // namespace
}  // namespace game
