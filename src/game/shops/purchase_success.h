#pragma once

#include <string>

#include "game/ui/alert.h"

namespace game {

// "Congratulations!": the shops' note that a pack was credited. Its OK, or the back key, finishes the trade
// that sent the player to the shop, as ShopDetails_Weapon::last_Screen names it, and goes back there. It is
// added to a copy of the shared alert, and opens itself.
class s_congratulations : public Alert {
 public:
  std::string unit;  // "Coins", "Gems" or "Zombies"; "Lab" for a lab pass
  int unit_value = 0;

  s_congratulations();
  void onStart() override;

  void announce(std::string what, int amount) {
    unit = std::move(what);
    unit_value = amount;
  }
  void labPass(int lab) { announce("Lab", lab); }

 protected:
  // One answer finishes the trade; nothing arms it again.
  void rearm() override {
    if (!accepted_) allow_click = true;
  }

 private:
  Routine opening();
  Routine complete();

  bool accepted_ = false;
};

}  // namespace game
