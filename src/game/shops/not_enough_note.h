#pragma once

#include "game/ui/alert.h"

namespace game {

// A note that slides itself in, mostly about something that the player is short of.
class s_notEnoughNote : public Alert {
 public:
  std::string unit;  // which note it is
  std::string location;
};

}  // namespace game
