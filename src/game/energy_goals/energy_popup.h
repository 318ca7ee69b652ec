#pragma once

#include "game/services/video_offer.h"
#include "game/shell/wallet.h"
#include "game/shops/shop_route.h"
#include "game/ui/popup.h"

namespace game {

// The popup that sells an energy refill: to full for gems or for coins, three points for a video, or energy
// asked of friends. It opens when a level cannot start for want of energy.
class s_energy_pop_up : public Popup {
 public:
  static inline ShopRoute lastScreen{};  // where the energy popups return to, and the refill a shop finishes
  static constexpr int kVideoEnergy = 3;

  int required_gems = 0;
  int required_coins = 0;

  s_energy_pop_up();
  void onStart() override;

 private:
  Routine becomeReady();
  Routine refillFor(Currency currency);
  Routine askFriends();
  void watchVideo();
  Routine payVideoReward();
  Routine close();

  VideoOffer video_{this};
};

}  // namespace game
