#pragma once

#include "game/contraptions/target_weapon.h"

namespace game {

// The acid barrel's kill trigger, deep in the barrel. The first zombie that falls in stays there as a
// skeleton; later ones dissolve at once.
class scr_BarrelAcid : public TargetWeapon {
 public:
  void load(const Fields& fields) override;
  void onStart() override;
  void onTriggerEnter(const Contact& contact) override;
  void onLeftView() override { leaveLevel({.hintDepth = -7}); }
  // It kills from a trigger as the sickle does, and the sticky power holds it alike.
  bool stickyHolds() const override { return true; }

 private:
  MagnetMarker magnetMarker() const override { return {.at = {0, 1.5f, 0.5f}}; }
  void setMegnetCollider() override;

  ObjectRef weaponBody() const { return owner().parent(); }
  void burn(const Kill& kill);
  ObjectRef splash();
  void dissolve(const Kill& kill);
  Routine firstKill(Kill kill, ObjectRef acid);
  void turnToSkeleton(const Kill& kill);

  std::string a_ScreamBurn;
};

}  // namespace game
