/*
 * Keeps the labels of the menu's energy button current: with full energy it settles them once and
 * ends, otherwise it rewrites them each second until its owner stops.
 */
#include "game/menus/energy_countdown.h"

#include <algorithm>

#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr Color kCountdownBrown{0.152f, 0.0784f, 0.0196f, 1};

}  // namespace

Routine runEnergyCountdown() {
  const ObjectRef button = sceneObject("menu/btn_energy");
  const ObjectRef time = button->child("text_energy_time");
  const ObjectRef count = button->child("text_energy");
  if (energyIsFull()) {
    storeEnergy();
    setText(time, "");
    setAmount(count, s_mainCamera::energy);
    send(mainCamera(), "update_Data");
    co_return;
  }
  for (;;) {
    co_await seconds(1);
    // Energy may fill up while this runs. The loop goes on with a blank time, so the countdown
    // returns once energy is spent.
    if (s_mainCamera::energy == s_mainCamera::FullEnergy) {
      setText(time, "");
    } else {
      time->text()->color = kCountdownBrown;
      setText(time, "+1 in " + asCountdown(std::max(0.0f, s_mainCamera::StartTime)));
    }
    setAmount(count, s_mainCamera::energy);
  }
}

}  // namespace game
