#pragma once

#include "game/common.h"

namespace game {

// Removes a pointing hand once the player has had a go.
class scr_ZombieHand : public Behaviour {
 public:
  void onUpdate() override {
    if (input().touch(TouchPhase::Ended)) destroy(object());
  }
};

// Of every target weapon that has yet to kill.
std::vector<Ref<Sprite>> armedWeaponSprites();

}  // namespace game
