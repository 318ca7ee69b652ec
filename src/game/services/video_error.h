#pragma once

#include "game/ui/popup.h"

namespace game {

// Added to an alert by a screen whose video could not be loaded. OK reopens that screen, named by lastPopUp.
class s_VideoError : public Popup {
 public:
  static inline std::string lastPopUp;  // "FBoutOfEnergy" or "SecondChance"

  s_VideoError();
  void onStart() override;

  // Takes the place of `asker`, which found no video to show; OK reopens `screen`.
  static void openInstead(ObjectRef asker, std::string screen);

 private:
  Routine touch_handler();
};

}  // namespace game
