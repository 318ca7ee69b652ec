#pragma once

#include "game/shops/shop_route.h"
#include "game/ui/popup.h"

namespace game {

// A refill for gems next to an invitation to log in to a social service for energy. No screen opens it.
class s_fb_energy_popup : public Popup {
 public:
  static inline ShopRoute lastScreen{};  // a copy of s_energy_pop_up::lastScreen, taken when it opens

  // Which login it offered.
  enum Offer { kNothing = 0, kSocialLogin = 1, kGamesLogin = 2 };

  int required_gems = 0;
  int showedContent = kNothing;

  s_fb_energy_popup();
  void onStart() override;

 private:
  Routine becomeReady();
  void offerLogin(std::string_view hiddenTitle, std::string_view sprite, std::string name,
                  std::string message);
  Routine back();
  Routine purchase();
  Routine logIn();
  Routine close();
};

}  // namespace game
