#include "game/common.h"

namespace game {

// A test rig for the joints: sets a zombie spinning at the origin.
class Temp : public Behaviour {
 public:
  void onStart() override { takeFromPool("Zombie_7", {0, 0, 0})->add<ConstantForce>()->torque = -10; }
};

REGISTER_COMPONENT(Temp);

}  // namespace game
