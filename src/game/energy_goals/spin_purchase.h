#pragma once

#include "game/ui/popup.h"

namespace game {

// Takes the gems for DailySpinHandler::SpinbuySlot spins and stores the spins, if the gems are there.
bool chargeForSpins();

// Confirms a purchase of spins, whose gems were already taken, and returns to the wheel.
class s_spinPurchased : public Popup {
 public:
  s_spinPurchased();
  void onStart() override;

 private:
  Routine opening();
  Routine gotSpins();

  ObjectRef FB_blackImage;
};

// The hint on the wheel when no spins are left: what a purchase gives, and an arrow to its button.
class s_0_spin_popup : public Behaviour {
 public:
  void onStart() override;

 private:
  Routine opening();
};

}  // namespace game
