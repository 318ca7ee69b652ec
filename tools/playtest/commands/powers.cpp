// Powers carried into the next level, as the power screen hands them over.

#include "game/play/cannon.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using game::scr_CannonMove;

// Returns a reference to the game's own static, so one lookup serves both the row that sets a
// state and the row that checks it. A name that is not listed throws, and no power is touched.
int& powerState(std::string_view power) {
  if (power == "trajectory") return scr_CannonMove::trj_power;
  if (power == "magnet") return scr_CannonMove::magnet_power;
  if (power == "ghost") return scr_CannonMove::ghost_power;
  if (power == "remove") return scr_CannonMove::ttr_power;
  if (power == "skip") return scr_CannonMove::skip_power;
  if (power == "sticky") return scr_CannonMove::sticky_power;
  throw engine::Error("no power \"{}\": trajectory, magnet, ghost, remove, skip or sticky", power);
}

// The state is stored as the integer given, with no check of its range. Neither row uses the
// stage.
const CommandTable kCommands{
    {"power NAME STATE",
     [](Stage&, const Arguments& arguments) { powerState(arguments.text(0)) = arguments.integer(1); }},
    {"expect power NAME STATE",
     [](Stage&, const Arguments& arguments) {
       const int state = powerState(arguments.text(0));
       expect(state == arguments.integer(1), "the {} power's state is {}", arguments.text(0), state);
     }},
};

}  // namespace
}  // namespace playtest
