#pragma once

#include "game/common.h"

namespace game {

// What the social screens share.
class h_FBLoadData : public Behaviour {
 public:
  static inline std::string FB_DisplayMsg;  // the text of the next social notice
  static inline std::string FB_lastScreen;  // what the social login page returns to
};

}  // namespace game
