#include "game/contraptions/armed_marker.h"

namespace game {

REGISTER_COMPONENT(scr_KillingWeapons);

// Mirroring a weapon flips its children's z, which would put the tap target behind it.
void scr_KillingWeapons::onStart() {
  const float turn = owner().root()->localRotation().y;
  if (owner().parent() && turn >= 170 && turn <= 190) owner().setLocalZ(-owner().localPosition().z);
}

}  // namespace game
