// What a player does.

#include "playtest/command.h"

namespace playtest {
namespace {

void drag(Stage& stage, const Arguments& arguments) {
  stage.player().drag(arguments.point(0), arguments.point(2), arguments.seconds(4));
}

void type(Stage& stage, const Arguments& arguments) { stage.player().type(arguments.text(0)); }

const CommandTable kCommands{
    {"tap NAME", [](Stage& stage, const Arguments& words) { stage.player().tap(words.text(0)); }},
    {"tap X Y", [](Stage& stage, const Arguments& words) { stage.player().tap(words.point(0)); }},
    {"drag X1 Y1 X2 Y2 SECONDS", drag},
    {"press X Y", [](Stage& stage, const Arguments& words) { stage.player().press(words.point(0)); }},
    {"move X Y", [](Stage& stage, const Arguments& words) { stage.player().moveTo(words.point(0)); }},
    {"release X Y", [](Stage& stage, const Arguments& words) { stage.player().release(words.point(0)); }},
    {"back", [](Stage& stage, const Arguments&) { stage.player().back(); }},
    {"type TEXT", type},
    {"monkey SECONDS", [](Stage& stage, const Arguments& words) { stage.player().monkey(words.seconds(0)); }},
};

}  // namespace
}  // namespace playtest
