#pragma once

#include "game/common.h"

namespace game {

// Whether the player has "Less Gore" switched on.
bool lessGore();

// On the main camera. Keeps the gore level, and fades the materials that all blood is drawn with to match.
class BloodOpacityManager : public Behaviour {
 public:
  BloodOpacityManager();
  void onStart() override;

  // Any status but 0 means less gore.
  void setBloodOpecity(int status);
};

}  // namespace game
