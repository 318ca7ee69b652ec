#pragma once

#include "game/ui/alert.h"

namespace game {

// The note that there is no connection. Its opener records in ShopDetails_Weapon::last_Screen where OK
// leads back to.
class s_connectionError : public Alert {
 public:
  s_connectionError();
  void onStart() override;

 private:
  Routine appear();
  Routine touch_handler();
};

// The note over the menus, whose OK gives them their taps back.
void openConnectionNoteOverMenu();

// Removes its object `time` seconds after each activation.
class s_destroyObject : public Behaviour {
 public:
  float time = 1;

  void load(const Fields& fields) override;
  void onEnable() override;
};

// Shows the country's own picture of a sprite where there is one, else the common one.
class imagelocalization : public Behaviour {
 public:
  std::string globalimageName;
  bool isImageScale = false;

  void load(const Fields& fields) override;
  void onStart() override;
};

}  // namespace game
