#pragma once

#include <string>

#include "game/common.h"

namespace game {

// How the player behaves around the shops.
class s_userCategory : public Behaviour {
 public:
  static inline int multiplier = 0;  // days added to every time stamp

  // Seconds since 08:00 UTC on 1 January 1970, so only to be compared with other such stamps.
  static std::string getUnixTimeStamp();
};

}  // namespace game
