#pragma once

#include "game/shops/shop_route.h"
#include "game/ui/popup.h"

namespace game {

// The popup that refills energy for nothing, once. Its template is also the page of every "Energy Refilled"
// note, which takes this behaviour off before it starts.
class k_ReloadFreeEnergyScript : public Popup {
 public:
  static inline ShopRoute lastScreen{};  // where its confirmation returns to

  k_ReloadFreeEnergyScript();
  void onStart() override;

 private:
  Routine refill();
};

// The first time energy runs out the refill is free: while it was never offered, opens this popup and returns
// true. `returnTo` is where its confirmation goes back to.
bool offerFreeRefill(ShopRoute returnTo, float time = kOpenOrdinary);

}  // namespace game
