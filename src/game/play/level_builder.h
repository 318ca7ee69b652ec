#pragma once

#include "game/common.h"

namespace game {

// The level builder.
class ReadFullLevel : public Behaviour {
 public:
  static inline int episod_id = 0;  // labOf() the level started last
  static inline std::string CC;     // the country prefix of localised zombie bodies
};

}  // namespace game
