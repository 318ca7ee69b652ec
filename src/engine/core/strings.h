#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string toLower(std::string_view text);
std::string_view trim(std::string_view text);

// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

// The whole text as a finite number, whatever the locale; nothing if it is anything else.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// The number that the digits of `text` spell: 3 for "Zombie3". Nothing without a digit.
std::optional<int> digitsOf(std::string_view text);

}  // namespace engine
