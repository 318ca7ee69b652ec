// The coin, gem and energy counters of the menus.

#include <algorithm>
#include <cmath>

#include "game/menus/screens.h"
#include "game/play/level_controller.h"
#include "game/shell/app_hub.h"
#include "game/shell/menu_hub.h"
#include "game/shell/wallet.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr int kLowEnergy = 3;  // below this the counter turns red
constexpr Color kLowEnergyTint{1, 0.4f, 0.4f, 1};

ObjectRef energyButton() { return sceneObject("menu/btn_energy"); }

void drawEnergy(int energy) {
  const ObjectRef button = energyButton();
  const bool low = energy < kLowEnergy;
  // The test is for equality, so only energy of exactly FullEnergy gets "add-btn" and clears the
  // time text; at other amounts that text is left as it stands.
  const bool full = energy == s_mainCamera::FullEnergy;
  setAmount(button->child("text_energy"), energy);
  button->sprite()->color = low ? kLowEnergyTint : kWhite;
  button->child("plus_energy")->sprite()->show(full ? "add-btn" : "add-btn-1");
  if (full) setText(button->child("text_energy_time"), "");
  if (low && labMapScreen()->active()) sendOptional(labMapScreen(), "SetTimer");
}

}  // namespace

void s_touch_handler::update_Data() {
  // Runs before the amounts are drawn, so that drawEnergy reads the energy as the cap leaves it.
  capEnergy();
  if (!inLevel()) showCounters();
  // The balance goes through llround because the counter shows whole coins; 99.6 appears as 100.
  setAmount(sceneObject("menu/buttons/btn_coins/text_coins"), std::llround(s_mainCamera::Coins));
  setAmount(sceneObject("menu/buttons/btn_gems/text_gems"), std::llround(s_mainCamera::Gems));
  drawEnergy(s_mainCamera::energy);
}

void s_touch_handler::EnerygPlusAnimation(int newValue) {
  start(StartEnergyPlusAnimation(s_mainCamera::energy, newValue));
}

// Energy is credited here in single units, 0.1 seconds apart, so callers must not add it
// themselves. From 7 to 10 the loop makes three payments; with newValue at or below oldValue it
// makes none and the sound stops at once.
Routine s_touch_handler::StartEnergyPlusAnimation(int oldValue, int newValue) {
  const ObjectRef label = energyButton()->child("text_energy");
  instantiate("coin_collect", energyButton())->setLocalPosition({-0.8f, 0, -2});
  playOwnSound(label);
  for (int value = oldValue; value < newValue; ++value) {
    changeBalance(Currency::Energy, 1);
    co_await seconds(0.1);
  }
  if (const auto sound = label->audio()) sound->stop();
}

}  // namespace game
