#pragma once

#include "game/common.h"

namespace game {

// On the tap target "ttrGO" of a weapon, for as long as that has yet to kill.
class scr_KillingWeapons : public Behaviour {
 public:
  void onStart() override;
};

}  // namespace game
