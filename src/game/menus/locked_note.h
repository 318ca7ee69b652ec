#pragma once

#include "game/ui/alert.h"

namespace game {

// The note for a tap on a lab or level that is still locked.
class s_episod_locked : public Alert {
 public:
  s_episod_locked();
  void onCreate() override;
};

}  // namespace game
