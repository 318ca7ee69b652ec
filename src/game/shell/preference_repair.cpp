// The stored values that a launch relies on, brought back within what the game can use. A player may have
// edited the store by hand; a read of another kind, or of a number out of range, would otherwise lose the
// value or carry it into arithmetic that overflows.

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"
#include "game/common.h"
#include "game/shell/app_hub.h"
#include "game/shell/labs.h"
#include "game/shell/preference.h"
#include "platform/device.h"

namespace game {

namespace {

enum class Kind { Int, Float, Text };

// The bounds are inclusive and go unused for Text. With `first` and `last` both left at 0, a plain
// key is visited exactly once.
struct Rule {
  const char* key;  // "{}" stands for each of `first` to `last`
  Kind kind;
  double low = 0;
  double high = 0;
  int first = 0;
  int last = 0;
};

constexpr double kMost = 1e9;  // far beyond any count of play, and within an int
constexpr int kLastLevel = s_mainCamera::lastLevel;
constexpr int kLastSeasonalLevel = 260;

// The keys must match the spelling of the declared preferences, as nothing ties the two together:
// "gamesEarned" is the key of gemsEarned. A key without a rule is not checked at launch.
constexpr Rule kRules[] = {
    {"TotalCoins", Kind::Float, 0, kMost},
    {"TotalGems", Kind::Float, 0, kMost},
    {"TotalEnergy", Kind::Int, 0, kMost},
    {"ZombiePack", Kind::Int, 0, kMost},
    {"coinsSpend", Kind::Int, 0, kMost},
    {"gemsSpend", Kind::Int, 0, kMost},
    {"coinsEarned", Kind::Int, 0, kMost},
    {"gamesEarned", Kind::Int, 0, kMost},
    {"gameLoadCount", Kind::Int, 0, kMost},
    {"TotalKilledZombie", Kind::Int, 0, kMost},
    {"last_unlocked_level", Kind::Int, 1, kLastLevel},
    {"last_level_reached", Kind::Int, 1, kLastLevel},
    {"last_played_level", Kind::Int, 1, kLastSeasonalLevel},
    {"active_episod", Kind::Int, 0, kLabCount},
    {"episodToUnlock", Kind::Int, 0, kLabCount},
    {"episod_{}_status", Kind::Int, 0, 1, 0, kLabCount},
    {"episod_{}_star", Kind::Int, 0, 3 * kLastLevel, 0, kLabCount},
    {"goalPrefs_{}", Kind::Int, 0, kMost, 1, kActiveGoals},
    {"zombie_unlocked", Kind::Int, 0, 6},
    {"setVolume", Kind::Float, 0, 1},
    {"volumeOnPause", Kind::Float, 0, 1},
    {"setSliderPosition", Kind::Float, -kMost, kMost},
    {"PositionOnPause", Kind::Float, 0, kMost},
    {"setSoundStatus", Kind::Int, 0, 1},
    {"setMusicStatus", Kind::Int, 0, 1},
    {"BloodStatus", Kind::Int, 0, 1},
    {"NewGDPRPrivacy", Kind::Int, 0, 1},
    {"DoneInapp", Kind::Int, 0, 1},
    {"VERSIONCODE", Kind::Int, 0, kMost},
    {"tableCreated", Kind::Int, 0, 2},
    {"unlocked_level_set", Kind::Int, 0, 2},
    {"HalloweenSpecial_table", Kind::Int, 0, 1},
    {"LoadBefore", Kind::Text},
    {"LocalTime", Kind::Text},
    {"FreeRetryTime", Kind::Text},
    {"daysCountTimeStamp", Kind::Text},
    {"Gamelaunched_halloween", Kind::Text},
    {"ReloadEnergy", Kind::Text},
    {"shopVisit_Type", Kind::Text},
};

// Gives the number that a stored value stands for, whatever its kind, or nothing if there is none.
// The text " 12 " gives 12, while "12abc", empty text and a float that is not finite give nothing.
std::optional<double> numberIn(const platform::Preferences::Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return *whole;
  if (const float* real = std::get_if<float>(&value)) {
    return std::isfinite(*real) ? std::optional<double>(*real) : std::nullopt;
  }
  // from_chars does not skip leading spaces, so they are trimmed first.
  const std::string text(engine::trim(std::get<std::string>(value)));
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end must be that of the text, or "12abc" would pass as 12. from_chars also accepts "inf"
  // and "nan", hence the last test.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

// Text is quoted, so that the log tells a stored "5" from the number 5.
std::string shown(const platform::Preferences::Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* real = std::get_if<float>(&value)) return fmt::format("{}", *real);
  return fmt::format("\"{}\"", std::get<std::string>(value));
}

void repair(platform::Preferences& store, const std::string& key, const Rule& rule) {
  const platform::Preferences::Value* found = store.find(key);
  // A missing key stays missing, and reads go on returning the fallback of the preference.
  if (!found) return;
  // A copy, because the store is changed below while the log messages still need the old value.
  const platform::Preferences::Value value = *found;
  // Text is judged by its kind alone and its content is not checked. A number becomes its digits,
  // so 12 turns into "12".
  if (rule.kind == Kind::Text) {
    if (std::holds_alternative<std::string>(value)) return;
    const std::string text = std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                                : fmt::format("{}", std::get<float>(value));
    store.setText(key, text);
    return logInfo(fmt::format("Repaired the preference {}: {} was not text, and is now \"{}\"", key,
                               shown(value), text));
  }
  const std::optional<double> number = numberIn(value);
  // An Int rule needs a stored int and a Float rule a stored float. A float of 50 under
  // TotalEnergy is therefore rewritten as the int 50, although it lies within the range.
  const bool rightKind = std::holds_alternative<int>(value) == (rule.kind == Kind::Int) &&
                         !std::holds_alternative<std::string>(value);
  if (number && rightKind && *number >= rule.low && *number <= rule.high) return;
  const std::string problem =
      fmt::format("{} should be {} from {:.0f} to {:.0f}", shown(value),
                  rule.kind == Kind::Int ? "a whole number" : "a number", rule.low, rule.high);
  if (!number) {
    // Nothing usable can be saved from the value. With the key gone, a read returns its fallback,
    // as for a new player.
    store.erase(key);
    return logInfo(fmt::format("Removed the preference {}: {}, so the game's default stands", key, problem));
  }
  // Clamping comes before the conversion, since casting a double beyond the range of int is
  // undefined. For "zombie_unlocked", with its range of 0 to 6, a stored "9.5" is kept as 6 and a
  // "3.7" as 3. The bounds of the Int rules are whole numbers, so cutting the fraction cannot
  // leave the range.
  const double kept = std::clamp(*number, rule.low, rule.high);
  if (rule.kind == Kind::Int) {
    store.setInt(key, static_cast<int>(std::trunc(kept)));
  } else {
    store.setFloat(key, static_cast<float>(kept));
  }
  // The value is read back from the store, so the log shows what was really kept, after rounding
  // to int or float.
  logInfo(
      fmt::format("Repaired the preference {}: {}, and is now {}", key, problem, shown(*store.find(key))));
}

}  // namespace

// Must run before the launch reads these keys. Each rule expands to its members: "goalPrefs_{}"
// starts at goalPrefs_1, "episod_{}_status" at episod_0_status. For a plain key the member number
// is passed but has no place in the name. Values already in order are left alone, so running it
// again changes nothing.
void repairPreferences() {
  platform::Preferences& store = platform::device().preferences();
  for (const Rule& rule : kRules) {
    for (int member = rule.first; member <= rule.last; ++member) {
      repair(store, fmt::format(fmt::runtime(rule.key), member), rule);
    }
  }
}

}  // namespace game
