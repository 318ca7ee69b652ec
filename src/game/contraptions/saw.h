#pragma once

#include "game/contraptions/cutting_weapon.h"

namespace game {

// The circular saw, the guillotine and the windmill, told apart by their tags.
class scr_Saw : public CuttingWeapon {
 public:
  void onStart() override;
  void onDestroy() override;

 private:
  MagnetMarker magnetMarker() const override;
  void objectBloodImg() override;
  void endLesson() override;
  std::optional<GoalKey> ownGoal() const override;

  bool teachesGuillotine() const;
};

}  // namespace game
