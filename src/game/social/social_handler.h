#pragma once

#include "game/common.h"

namespace game {

// The mode settings, the store links and the feedback form.
class SocialHandler : public Behaviour {
 public:
  static constexpr std::string_view kSeasonalMode = "halloween";
  static constexpr int specialModeLevel = 240;  // the seasonal levels are numbered on from here

  static inline std::string specialMode;  // kSeasonalMode in the seasonal lab, else empty
};

}  // namespace game
