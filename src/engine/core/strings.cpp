/*
 * Cuts up text and reads numbers from it. The views that trim and split return point into the
 * caller's text and last only as long as it does. The number readers share parse, which reports
 * failure as an empty optional.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
  text = trim(text);
  Number number{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end check refuses "12px". For
  // floats it accepts "inf" and "nan", which the last check refuses.
  if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

}  // namespace

std::string toLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  size_t first = text.find_first_not_of(separators);
  while (first != std::string_view::npos) {
    const size_t end = text.find_first_of(separators, first);
    pieces.push_back(text.substr(first, end - first));
    // After the last piece `end` is npos; substr clamps the length, and this search then finds
    // nothing.
    first = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }

std::optional<float> parseFloat(std::string_view text) { return parse<float>(text); }

std::optional<double> parseDouble(std::string_view text) { return parse<double>(text); }

std::optional<int> digitsOf(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  // Digits are joined across gaps: "a1b2" gives 12.
  return parseInt(digits);
}

}  // namespace engine
