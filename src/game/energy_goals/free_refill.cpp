/*
 * Gives the player one free energy refill through a popup. offerFreeRefill() records the offer in
 * prefs::ReloadEnergy and opens the popup; OK, close and the back key lead to refill(), which
 * fills the energy, records that, and puts a note in the popup's place.
 */
#include "game/energy_goals/free_refill.h"

#include "game/menus/lab_map_scroll.h"
#include "game/results/energy_refilled.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/wallet.h"

namespace game {

REGISTER_COMPONENT(k_ReloadFreeEnergyScript);

namespace {

constexpr float kRayLength = 10;
constexpr std::string_view kNoteName = "excellentpopup";

}  // namespace

k_ReloadFreeEnergyScript::k_ReloadFreeEnergyScript() {
  tapPhase = TouchPhase::Began;
  rayLength = kRayLength;
  onButton("btn_ok", &k_ReloadFreeEnergyScript::refill);
  // Closing takes the gift as well: there is nothing to turn down.
  onButton("btnClose", &k_ReloadFreeEnergyScript::refill);
  onBackKey(&k_ReloadFreeEnergyScript::refill);
}

void k_ReloadFreeEnergyScript::onStart() { fillEnergyUnstored(); }

Routine k_ReloadFreeEnergyScript::refill() {
  s_menu_scroll::do_click = 0;
  fillEnergy();
  prefs::ReloadEnergy.set("reloaded");
  refreshCounters();
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  // Made after the wait, so the note does not overlap the closing popup. Without a note the
  // counters are still refreshed.
  if (const auto note = createRefilledNote<s_excellentAfterfirstreload>()) {
    note->owner().setName(std::string(kNoteName));
    openPopup(note->object(), kStacked);
  }
  refreshCounters();
}

bool offerFreeRefill(ShopRoute returnTo, float time) {
  if (!prefs::ReloadEnergy.get().empty()) return false;
  k_ReloadFreeEnergyScript::lastScreen = returnTo;
  // Stored before the popup opens, so a second call returns false even while the first offer is
  // unanswered.
  prefs::ReloadEnergy.set("true");
  openPopup("prefab/ReloadFreeEnergy", time);
  return true;
}

}  // namespace game
