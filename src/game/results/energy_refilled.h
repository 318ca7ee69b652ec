#pragma once

#include "game/energy_goals/free_refill.h"
#include "game/ui/popup.h"

namespace game {

inline constexpr std::string_view kRefillTemplate = "prefab/ReloadFreeEnergy";

// "Energy Refilled", on the free refill's template: both lay it out alike.
class EnergyRefilledNote : public Popup {
 public:
  EnergyRefilledNote();

 protected:
  void layOut();
};

// After a paid refill: back to where the refill was asked for, by s_energy_pop_up::lastScreen. It changes no
// balance.
class k_ExcellentScript : public EnergyRefilledNote {
 public:
  k_ExcellentScript();
  void onStart() override;

 private:
  Routine markMenuCovered();
  Routine returnToAsker();
};

// After the one free refill: fills the energy once more, and goes back by
// k_ReloadFreeEnergyScript::lastScreen.
class s_excellentAfterfirstreload : public EnergyRefilledNote {
 public:
  s_excellentAfterfirstreload();
  void onStart() override { layOut(); }

 private:
  Routine refillAndReturn();
};

// The free refill's template with one of the above in place of its own behaviour, off screen. The paid
// refills open the first with kStacked.
template <class Note>
Ref<Note> createRefilledNote() {
  const ObjectRef note = instantiate(kRefillTemplate);
  if (!note) return {};
  if (const auto offer = note->get<k_ReloadFreeEnergyScript>()) destroy(offer);
  return note->add<Note>();
}

}  // namespace game
