#pragma once

#include "game/common.h"

namespace game {

// The popup that sells an energy refill.
class s_energy_pop_up : public Behaviour {
 public:
  static inline std::string lastScreen;  // where the energy popups return to
};

}  // namespace game
