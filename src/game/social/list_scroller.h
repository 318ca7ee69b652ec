#pragma once

#include "game/common.h"

namespace game {

// The drag and flick of the social lists.
class scroller_FB : public Behaviour {
 public:
  static inline bool startTouch = true;  // false holds every social list still, under an overlay
};

}  // namespace game
