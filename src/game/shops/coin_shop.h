#pragma once

#include "game/common.h"

namespace game {

// The coins-and-gems shop.
class ShopDetails_Weapon : public Behaviour {
 public:
  static inline std::string last_Screen;         // where a shop returns to, and the trade it finishes there
  static inline std::string last_Screen_energy;  // "coins" or "gems": what an interrupted refill is paid in
  static inline bool XMlDownloaded = false;      // the catalogue has been read
};

}  // namespace game
