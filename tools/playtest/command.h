#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/stage.h"

namespace playtest {

struct Word {
  std::string text;
  bool quoted = false;
  std::string restOfLine;  // as written, from this word up to any comment
};

// The words of a line that stand for its command's parameters.
struct Arguments {
  std::vector<Word> words;

  bool has(std::size_t index) const { return index < words.size(); }
  const std::string& text(std::size_t index) const { return words.at(index).text; }
  // These raise an Error for a word that is no such number.
  int integer(std::size_t index) const;
  float number(std::size_t index) const;
  float seconds(std::size_t index) const;  // not negative
  engine::Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }
};

struct Command {
  enum class Kind {
    Plain,
    Launch,         // is the first command of a fresh process
    DeviceSetting,  // is repeated in every later process
  };

  // Words in lower case stand for themselves, NAME for any word, [NAME] for an optional one and NAME... for
  // the rest of the line. Where several commands fit a line, the one with the most fixed words is taken.
  std::string_view usage;
  // Raises an Error to fail the script.
  void (*run)(Stage& stage, const Arguments& arguments);
  Kind kind = Kind::Plain;
};

// Define one as a constant in a file of commands/ to add to the language.
struct CommandTable {
  CommandTable(std::initializer_list<Command> commands);
};

const std::vector<Command>& allCommands();

template <class... Args>
void expect(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!holds) throw engine::Error(otherwise, std::forward<Args>(args)...);
}

}  // namespace playtest
