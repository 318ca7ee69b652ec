/*
 * Holds the list of all script commands, which the command tables fill, and turns a command's
 * words into checked numbers.
 */
#include "playtest/command.h"

#include "engine/core/strings.h"

namespace playtest {
namespace {

std::vector<Command>& registry() {
  // Created on first use, so tables defined as constants in other files can register during static
  // initialization, in whatever order those files are initialized.
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

int Arguments::integer(std::size_t index) const {
  const std::optional<int> value = engine::parseInt(text(index));
  expect(value.has_value(), "\"{}\" is not a whole number", text(index));
  return *value;
}

float Arguments::number(std::size_t index) const {
  const std::optional<float> value = engine::parseFloat(text(index));
  expect(value.has_value(), "\"{}\" is not a number", text(index));
  return *value;
}

float Arguments::seconds(std::size_t index) const {
  expect(number(index) >= 0, "a time cannot be negative");
  return number(index);
}

CommandTable::CommandTable(std::initializer_list<Command> commands) {
  registry().insert(registry().end(), commands);
}

const std::vector<Command>& allCommands() { return registry(); }

}  // namespace playtest
