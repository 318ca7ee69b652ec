#pragma once

#include "game/common.h"

namespace game {

// On a lesson's faint marker ("GuideAim"). It steps aside while the player's own marker lies over it, so that
// the two never stand side by side, and goes for good once the target nearest it is done. The object stays,
// for the weapons that remove it by name.
class AimGuide : public Behaviour {
 public:
  void onUpdate() override;
  void retire() { retired_ = true; }

 private:
  bool retired_ = false;
};

// A target at that place is done: the player's marker goes until the next touch, and a lesson's marker goes
// when no target still armed stands nearer to it.
void retireAimMarksAt(Vec2 target);

}  // namespace game
