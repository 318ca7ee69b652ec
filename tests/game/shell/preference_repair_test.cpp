/*
 * Stores one preference value at a time, often of the wrong kind or out of range, runs
 * repairPreferences(), and compares both the value left in the store and the text written to
 * stderr. A null result from find() stands for a removed preference.
 */
#include <limits>

#include "game/shell/preference.h"
#include "support/database_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using Value = platform::Preferences::Value;

using PreferenceRepair = DatabaseTest;

// Values are converted first and then limited: 30 stored whole becomes 30.0, 2.5 becomes 2, 999
// becomes 160 and -3 becomes 1. Text that is no number, infinity and NaN have no nearest valid
// value, so they are removed.
TEST_F(PreferenceRepair, StoredValuesComeBackToTheirKindsAndRanges) {
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  const struct {
    const char* key;
    Value stored;
    std::optional<Value> repaired;  // none: removed, so that the game's default stands
    const char* logged;             // empty: left alone, and nothing said
  } cases[] = {
      {"TotalCoins", Value(std::string("150")), Value(150.0f),
       "\"150\" should be a number from 0 to 1000000000"},
      {"TotalCoins", Value(30), Value(30.0f), "30 should be a number"},
      {"TotalCoins", Value(-20.0f), Value(0.0f), "and is now 0"},
      {"TotalCoins", Value(500.5f), Value(500.5f), ""},
      {"TotalGems", Value(kInfinite), std::nullopt, "Removed the preference TotalGems"},
      {"TotalEnergy", Value(std::numeric_limits<int>::max()), Value(1000000000), "TotalEnergy"},
      {"gameLoadCount", Value(std::string("often")), std::nullopt, "Removed the preference gameLoadCount"},
      {"last_unlocked_level", Value(999), Value(160), "should be a whole number from 1 to 160"},
      {"last_unlocked_level", Value(-3), Value(1), "and is now 1"},
      {"episod_3_status", Value(7), Value(1), "episod_3_status"},
      {"goalPrefs_4", Value(2.5f), Value(2), "goalPrefs_4"},
      {"setVolume", Value(std::numeric_limits<float>::quiet_NaN()), std::nullopt, "setVolume"},
      {"LoadBefore", Value(1), Value(std::string("1")), "was not text, and is now \"1\""},
      {"LoadBefore", Value(std::string("true")), Value(std::string("true")), ""},
  };
  for (const auto& [key, stored, repaired, logged] : cases) {
    // A Value holds exactly one kind, so just one of the three setters runs, and the preference is
    // stored as the kind the case names.
    if (const int* whole = std::get_if<int>(&stored)) preferences().setInt(key, *whole);
    if (const float* real = std::get_if<float>(&stored)) preferences().setFloat(key, *real);
    if (const std::string* text = std::get_if<std::string>(&stored)) preferences().setText(key, *text);

    testing::internal::CaptureStderr();
    repairPreferences();
    const std::string log = testing::internal::GetCapturedStderr();
    const Value* now = preferences().find(key);
    if (repaired) {
      // Stops here on null, since the next check reads through the pointer.
      ASSERT_NE(now, nullptr) << key;
      // Compares the kind as well as the number: a whole 150 would not equal 150.0f.
      EXPECT_EQ(*now, *repaired) << key;
    } else {
      EXPECT_EQ(now, nullptr) << key;
    }
    if (*logged) {
      EXPECT_THAT(log, HasSubstr(logged)) << key;
      EXPECT_THAT(log, HasSubstr(key));
    } else {
      // Values from earlier cases are still stored, so silence here also means that a repaired
      // value is not reported again.
      EXPECT_EQ(log, "") << key;
    }
  }
}

}  // namespace
}  // namespace game
