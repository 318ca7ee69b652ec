#pragma once

#include "game/ui/alert.h"

namespace game {

// Stands in for the zombie shop: "Oops!" while packs are still locked, else the connection error. Opened in a
// level it holds the level still, and OK hands back by ShopDetails_Weapon::last_Screen.
class s_closeZombieShop : public Alert {
 public:
  s_closeZombieShop();
  void onStart() override;

 protected:
  void rearm() override {}  // it answers once

 private:
  Routine opening();
  Routine touch_handler();
};

}  // namespace game
