#pragma once

#include "game/common.h"

namespace game {

// What "LoadCoinData" takes. The last two are for a player who has run short.
enum ShopPage { kCoinsPage = 1, kGemsPage = 2, kOutOfCoinsPage = 3, kOutOfGemsPage = 4 };

// The coins-and-gems shop.
class ShopDetails_Weapon : public Behaviour {
 public:
  static inline std::string last_Screen;         // where a shop returns to, and the trade it finishes there
  static inline std::string last_Screen_energy;  // "coins" or "gems": what an interrupted refill is paid in
  static inline bool XMlDownloaded = false;      // the catalogue has been read
  static inline bool purchaseFailed = false;
};

}  // namespace game
