#pragma once

#include "game/common.h"

namespace game {

// The overlay that points at a newly introduced power: over the power screen it only shows the way; in play
// it holds the cannon until the power's button is used. It lives on a copy of the pooled "0_energy_popup".
class s_powerInstructions : public Behaviour {
 public:
  bool allowClick = true;  // takes touches and the back key

  s_powerInstructions();
  void onStart() override;
  void onUpdate() override;

 private:
  Routine open();
  void handleTouch();
  Routine destroyObject();

  int level_no = 0;
  ObjectRef power_Screen;
  ObjectRef goBlack;  // the dimming behind it in play
  bool closing_ = false;
};

}  // namespace game
