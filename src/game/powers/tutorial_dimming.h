#pragma once

#include "game/common.h"

namespace game {

// The first two levels' guided shot: darkens the HUD's strip around the counter being taught, brings the hand
// and turns the cannon. The lesson's later steps belong to the level's weapons, which find the hand by name.
class scr_TutorialsBlacks : public Behaviour {
 public:
  void onStart() override;
  void onDestroy() override;

 private:
  Routine showTheShot();
  void showFirstShot();
  void showSecondShot();

  ObjectRef goTargets;  // the target counter
  ObjectRef goHand;
};

}  // namespace game
