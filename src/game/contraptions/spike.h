#pragma once

#include "game/contraptions/target_weapon.h"

namespace game {

inline constexpr std::string_view kSpikeName = "Main_spike";
inline constexpr std::string_view kSpikedBoxName = "Main_Box_Spike";
inline constexpr std::string_view kAxeName = "p_axe";
inline constexpr std::string_view kMildStabClip = "Zombie Kill/KillwithSpike-Gore";

// The spike, the spiked box, the axe, the mace ball and each blade of the scissors. Only a collider on its
// own object impales. The first zombie stays on it for the rest of the level; later ones remove themselves.
class scr_Stick : public TargetWeapon {
 public:
  void onStart() override;
  void onContact(const Contact& contact) override;
  void onLeftView() override { leaveLevel({.panelDelay = 2}); }
  void onDestroy() override;
  bool stickyHolds() const override { return true; }

 private:
  MagnetMarker magnetMarker() const override;
  std::string_view mildKillClip() const override { return kMildStabClip; }

  void leaveParent();
  void stab(const Kill& kill);
  Routine firstKill(Kill kill);
  void objectBloodImg();

  ObjectRef firstVictim_;
};

}  // namespace game
