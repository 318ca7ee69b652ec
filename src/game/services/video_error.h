#pragma once

#include "game/ui/popup.h"

namespace game {

// Added to an alert by a screen whose video could not be loaded. OK reopens that screen, named by lastPopUp.
class s_VideoError : public Popup {
 public:
  static inline std::string lastPopUp;  // "FBoutOfEnergy" or "SecondChance"

  s_VideoError();
  void onStart() override;

 private:
  Routine touch_handler();
};

}  // namespace game
