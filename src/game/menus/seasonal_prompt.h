#pragma once

#include "game/ui/alert.h"

namespace game {

// Offers the seasonal lab for coins.
class LabUnlock : public Alert {
 public:
  std::string halloweenPopUp;  // why it was opened: "clicked" or "completed40"
};

}  // namespace game
