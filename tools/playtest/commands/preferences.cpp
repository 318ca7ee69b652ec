// The preference store.

#include <cmath>

#include "playtest/command.h"

namespace playtest {
namespace {

using Value = platform::Preferences::Value;

// Takes null for a key that is not stored, as the callers pass on what find returned. The type is
// named because an int 1 and a float 1 would otherwise print alike.
std::string describe(const Value* value) {
  if (!value) return "not set";
  if (const int* number = std::get_if<int>(value)) return fmt::format("int {}", *number);
  if (const float* number = std::get_if<float>(value)) return fmt::format("float {}", *number);
  return fmt::format("text \"{}\"", std::get<std::string>(*value));
}

// The stored type decides how the expected word is read, and the type itself is not compared:
// "expect pref KEY 3" passes for an int 3 and for the text 3 alike. Floats may differ by less than
// 0.0001, so a stored 0.5 matches 0.50005 but not 0.5002.
bool equals(const Value& value, const Arguments& arguments, std::size_t index) {
  constexpr float kTolerance = 1e-4f;
  if (const int* number = std::get_if<int>(&value)) return *number == arguments.integer(index);
  if (const float* number = std::get_if<float>(&value)) {
    return std::abs(*number - arguments.number(index)) < kTolerance;
  }
  return std::get<std::string>(value) == arguments.text(index);
}

void setInt(Stage&, const Arguments& words) {
  platform::preferences().setInt(words.text(0), words.integer(1));
}

void setFloat(Stage&, const Arguments& words) {
  platform::preferences().setFloat(words.text(0), words.number(1));
}

void setText(Stage&, const Arguments& words) {
  platform::preferences().setText(words.text(0), words.text(1));
}

void expectValue(Stage&, const Arguments& arguments) {
  const Value* value = platform::preferences().find(arguments.text(0));
  // The null test must come first, since equals takes a reference to the value.
  expect(value && equals(*value, arguments, 1), "{} is {}", arguments.text(0), describe(value));
}

void expectUnset(Stage&, const Arguments& arguments) {
  const Value* value = platform::preferences().find(arguments.text(0));
  expect(!value, "{} is {}", arguments.text(0), describe(value));
}

// Coins, gems and energy, as stored: none may have gone below nothing. The game may have quit.
void expectBalances(Stage& stage, const Arguments&) {
  for (const char* balance : {"TotalCoins", "TotalGems", "TotalEnergy"}) {
    const Value* value = stage.device().preferences().find(balance);
    // A balance that has not been stored yet passes.
    if (!value) continue;
    // A balance stored as text counts as 0 here and so passes too.
    const double amount = std::holds_alternative<int>(*value)     ? std::get<int>(*value)
                          : std::holds_alternative<float>(*value) ? std::get<float>(*value)
                                                                  : 0;
    // Zero is allowed. An int of -1 under TotalCoins fails with "TotalCoins is int -1".
    expect(amount >= 0, "{} is {}", balance, describe(value));
  }
}

void show(Stage&, const Arguments& arguments) {
  fmt::print("{} is {}\n", arguments.text(0), describe(platform::preferences().find(arguments.text(0))));
}

// The word before VALUE picks the stored type when a preference is set; the expecting row has no
// such word and goes by what is stored.
const CommandTable kCommands{
    {"pref KEY int VALUE", setInt},      {"pref KEY float VALUE", setFloat},
    {"pref KEY text VALUE", setText},    {"expect pref KEY VALUE", expectValue},
    {"expect no pref KEY", expectUnset}, {"show pref KEY", show},
    {"expect balances", expectBalances},
};

}  // namespace
}  // namespace playtest
