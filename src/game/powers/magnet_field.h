#pragma once

#include "game/common.h"

namespace game {

// The magnet power's field around a weapon that has yet to kill. A zombie that flies into it is stopped dead
// and nudged toward the weapon; one that stays in it is stopped again after a while.
class scr_PowMegnet : public Behaviour {
 public:
  ObjectRef goCollider;  // the point that it pulls toward: the object that it was attached to
  int check = 1;         // 1 while an entry may start a new re-arm cycle

  void onStart() override;
  void onTriggerEnter(const Contact& contact) override;
  void onDestroy() override { goCollider = {}; }

  Routine setActiveAgain();
};

}  // namespace game
