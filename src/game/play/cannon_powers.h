#pragma once

#include <vector>

#include "game/play/cannon.h"

namespace game {

class TargetWeapon;

// The power bar of the level's HUD and the six powers' effects. It sits beside scr_CannonMove, which tells
// it by message when the level starts with powers, when a button is released and when an armed power fires.
// Its topics: power_buttons.cpp (the bar and its taps), power_effects_trajectory.cpp, _fields (magnet and
// sticky), _ghost, _remove (tap to remove) and _skip.
class CannonPowers : public Behaviour {
 public:
  // In-level prices in gems, by power.
  int trj_gems = 0;
  int magnet_gems = 0;
  int ghost_gems = 0;
  int ttr_gems = 0;
  int sticky_gems = 0;
  int skip_gems = 0;

  CannonPowers();
  void load(const Fields& fields) override;

  // The prices of the level's own rows.
  void getPowerGemsValue();
  // Draws the bar when the cannon starts.
  void power_val();
  // A release on a button of the bar.
  void powerTouchHandler(ObjectRef button);
  // Counts one use of a power for the active goals.
  void powerGoalCheck(std::string_view goalName);

  // The effects. The first three are also started by a purchase in the shop, and at the level's start.
  void TrajectoryStuff();
  Routine addMegnetCollider();
  Routine stickTargetObjects();
  void armGhostZombie();
  Routine ghostZombieAnim();
  Routine WeaponsPowerBlinkAnim(std::vector<ObjectRef> weapons);
  Routine TTRPower(ObjectRef weaponRoot);
  Routine levelSkipStuff();

 private:
  scr_CannonMove& cannon() const { return *get<scr_CannonMove>(); }
  ObjectRef bar() const;
  ObjectRef button(std::string_view name) const;

  // power_buttons.cpp
  struct Tapped;
  void tapTrajectory(Tapped& tap);
  void tapMagnet(Tapped& tap);
  void tapSticky(Tapped& tap);
  void tapGhost(Tapped& tap);
  void tapSkip(Tapped& tap);
  void tapRemove(Tapped& tap);
  void buyOrShop(Tapped& tap);
  void offerIfNotReady(Tapped& tap);
  void feedback(ObjectRef button);
  void showLockedNote();
  void showNoWeaponNote(ObjectRef button);

  // power_effects_ghost.cpp
  void setZombiToCannon();
  Routine decreaseAlpha4TTR(Ref<Sprite> sprite);

  bool powMgt = false;        // the magnet has been applied in this level
  bool powSticky = false;     // and sticky
  std::string previousPower;  // the goal key of the last power counted for the exact-power goal
  std::string a_GZIntiate;
  std::string a_GZLoop;
  std::string a_GZFire;
  std::string a_TTRObj;
  std::string a_BtnTap;
};

// Draws a button of the bar for a power state, with its price when it is for sale.
void init_powers(int power_val, ObjectRef power, int gems);

// The saw that wins a level for the player. The cannon then fires at it.
void createSkipSaw();

// Armed target weapons under the object. A weapon with the same name beside it counts with it, as a pair of
// gear wheels is one target.
int unsatisfiedTargets(ObjectRef weaponRoot);

}  // namespace game
