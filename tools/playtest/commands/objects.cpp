// Short cuts that no player has, for trying one screen or one object on its own.

#include "engine/engine.h"
#include "playtest/command.h"

namespace playtest {
namespace {

// The order of the tests decides the type. Quotes keep a word as text, so "5" in quotes is sent as
// text and a bare 5 as an integer. The integer is tried before the float, which would take 5 as
// well.
engine::MessageArgument messageArgument(const Word& word) {
  if (word.quoted) return word.text;
  if (const auto integer = engine::parseInt(word.text)) return *integer;
  if (const auto number = engine::parseFloat(word.text)) return *number;
  if (word.text == "true" || word.text == "false") return word.text == "true";
  return word.text;
}

void open(Stage& stage, const Arguments& arguments) {
  Player& player = stage.player();
  if (const engine::ObjectRef object = engine::instantiate(arguments.text(0))) object->setX(0);
  player.tick();
}

void send(Stage& stage, const Arguments& arguments) {
  Player& player = stage.player();
  // The whole word is handed over, not its text alone, because messageArgument needs to know
  // whether it was quoted.
  engine::send(requireObject(arguments.text(0)), arguments.text(1),
               arguments.has(2) ? messageArgument(arguments.words[2]) : engine::MessageArgument());
  player.tick();
}

const CommandTable kCommands{
    {"open TEMPLATE", open},
    {"send OBJECT MESSAGE [ARGUMENT]", send},
};

}  // namespace
}  // namespace playtest
