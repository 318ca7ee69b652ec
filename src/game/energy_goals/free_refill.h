#pragma once

#include "game/common.h"

namespace game {

// The popup that refills energy for nothing, once.
class k_ReloadFreeEnergyScript : public Behaviour {
 public:
  static inline std::string lastScreen;  // where its confirmation returns to
};

}  // namespace game
