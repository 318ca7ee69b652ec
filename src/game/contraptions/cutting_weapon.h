#pragma once

#include "game/contraptions/target_weapon.h"

namespace game {

// A target weapon that cuts up whatever touches it: zombies, their loose pieces and wooden boxes.
class CuttingWeapon : public TargetWeapon {
 public:
  void load(const Fields& fields) override;
  void onContact(const Contact& contact) override;

 protected:
  // Shows that it has killed.
  virtual void objectBloodImg() = 0;
  // After the first kill has been scored.
  virtual void endLesson() {}
  virtual std::optional<GoalKey> ownGoal() const { return {}; }

  // The sound, the blood and the pieces, without any score.
  void cutUp(const Kill& kill);

 private:
  std::string_view mildKillClip() const override { return "Zombie Kill/ZombieCut-Gore"; }

  Routine killZombie(Kill kill);
  Routine firstKill(Kill kill);
  void shredPiece(const Contact& contact);

  std::string a_picesCut_;
};

}  // namespace game
