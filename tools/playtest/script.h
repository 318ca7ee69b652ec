#pragma once

#include <istream>
#include <string>
#include <vector>

#include "playtest/command.h"

namespace playtest {

inline constexpr std::string_view kExpectErrorUsage = "expect error TEXT";

// An `expect error` line. It stands between two steps, and excuses the problems of both that contain its
// text.
struct ExpectedError {
  std::string place;
  std::string text;
};

struct Step {
  std::string place;  // "file:line: the line"
  const Command* command = nullptr;
  Arguments arguments;
};

struct Script {
  std::vector<Step> steps;
  // Those before each step, and last those at the end.
  std::vector<std::vector<ExpectedError>> expectedErrors{1};
};

// Raises an Error naming the first line that is no command.
Script parseScript(std::istream& source, const std::string& fileName);

class Stage;

// Runs script lines as playtest does. A step that fails, or during which the game logs a problem, raises an
// Error.
void runLines(Stage& stage, const std::string& lines, const std::string& fileName);

}  // namespace playtest
