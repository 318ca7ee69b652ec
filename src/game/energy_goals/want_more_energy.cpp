/*
 * Sells a refill before the energy is gone and counts down to the next point meanwhile. Switching
 * the popup on starts a countdown that rewrites both labels each second until the energy is full.
 * A refill weighs the price against freeGems() rather than the plain balance, then either pays and
 * fills or sends the player to the shop.
 */
#include "game/energy_goals/want_more_energy.h"

#include "game/energy_goals/energy_popup.h"
#include "game/energy_goals/energy_refill.h"
#include "game/menus/lab_map.h"
#include "game/menus/lab_map_scroll.h"
#include "game/powers/power_screen.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/labels.h"

namespace game {

REGISTER_COMPONENT(k_WantMoreEnergyScript);

namespace {

constexpr float kRayLength = 10;
constexpr float kRefillWait = 0.6f;
constexpr float kMenuWait = 0.3f;
constexpr Color kSpentButton{1, 1, 1, 0.5f};
// The gap leaves room for the gem icon of the template.
constexpr std::string_view kPriceText = "Refill For            ";

}  // namespace

k_WantMoreEnergyScript::k_WantMoreEnergyScript() {
  rayLength = kRayLength;
  onButton("btnReffil", &k_WantMoreEnergyScript::refill, Press{.wait = kRefillWait});
  onButton("btnClose", &k_WantMoreEnergyScript::close);
  // The back key takes the lock too, so that nothing else runs while the popup leaves.
  onBackKey(&k_WantMoreEnergyScript::close, kQuietAtOnce);
}

void k_WantMoreEnergyScript::onStart() {
  setText(child("txtEnergyCost"), fmt::format("{}{}", kPriceText, prefs::energyGems.get()));
}

void k_WantMoreEnergyScript::onEnable() {
  TM_EnergyCount = child("txtEnergyCount");
  TM_EnergyTime = child("txtEnergyRefilltime");
  start(showCountdown(), "countdown");
}

Routine k_WantMoreEnergyScript::showCountdown() {
  while (!energyIsFull()) {
    setNumber(TM_EnergyCount, s_mainCamera::energy);
    setText(TM_EnergyTime, "+1 in " + asCountdown(s_mainCamera::StartTime));
    co_await seconds(1);
  }
  // Written once more, because the loop ends without showing the full count.
  setNumber(TM_EnergyCount, s_mainCamera::energy);
  setText(TM_EnergyTime, " ");
  child("btnReffil")->sprite()->color = kSpentButton;
  refreshCounters();
}

// With 30 gems and 12 set aside for boosts 18 are free, so a refill at 20 leads to the shop
// although the balance would cover it.
int k_WantMoreEnergyScript::freeGems() const {
  // Boost gems are charged only once the power screen plays; anywhere else they are long settled.
  const bool fromPowerScreen = returnsToPowerScreen(s_energy_pop_up::lastScreen);
  return balanceOf(Currency::Gems) - (fromPowerScreen ? static_cast<int>(s_levelPower::totalGems) : 0);
}

Routine k_WantMoreEnergyScript::refill() {
  if (energyIsFull()) {
    // The energy may have filled up while the popup was open; nothing is charged, and the lock is
    // opened again.
    allow_click = true;
    co_return;
  }
  const int price = prefs::energyGems.get();
  if (freeGems() < price) co_return co_await sendShortToShop(object(), Currency::Gems, "natural");
  spend(Currency::Gems, price);
  fillEnergy();
  s_menu_scroll::do_click = 0;
  s_menu::episod_rays = true;
  co_await showRefilled(object());
}

Routine k_WantMoreEnergyScript::close() {
  co_await closeEnergyPopup(object(), &s_energy_pop_up::lastScreen, kMenuWait);
}

}  // namespace game
