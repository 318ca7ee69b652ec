#pragma once

#include "game/ui/popup.h"

namespace game {

// The banner that drops in to greet a player whom a reminder brought back, and leaves by itself.
class s_notification_Popup : public Popup {
 public:
  std::string title;
  std::string message;

  s_notification_Popup();
  void onStart() override;

 private:
  Routine animate();
  Routine flyStar(ObjectRef star);
  Routine close();
};

}  // namespace game
