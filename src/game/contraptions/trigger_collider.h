#pragma once

#include "game/contraptions/target_weapon.h"

namespace game {

// On a trigger under a weapon's body. Its name says which weapon it is: a sickle and a spear impale what
// enters; any other name kills nothing, and still counts as a target.
class scr_trigger_collider : public TargetWeapon {
 public:
  void onStart() override;
  void onTriggerEnter(const Contact& contact) override;
  void onLeftView() override { leaveLevel({.hintDepth = -7}); }
  bool stickyHolds() const override { return true; }

 private:
  MagnetMarker magnetMarker() const override;
  void setMegnetCollider() override;
  std::string_view mildKillClip() const override;

  ObjectRef weaponBody() const { return owner().parent(); }
  void moveTapTargetToRoot();
  void impaleZombie(const Kill& kill);
  Routine impalingRoutine(Kill kill);
  Routine firstKill(Kill kill);
  void objectBloodImg();
};

}  // namespace game
