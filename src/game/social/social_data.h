#pragma once

#include "game/common.h"

namespace game {

// What the social screens share.
class h_FBLoadData : public Behaviour {
 public:
  static inline std::string FB_DisplayMsg;  // the text of the next social notice
};

}  // namespace game
