#pragma once

#include "game/ui/alert.h"

namespace game {

// A note that slides itself in, mostly about something that the player is short of: a locked boost or pack,
// a power that cannot be used, or coins or gems, whose YES leads to the shop. Shown during a level it holds
// the level still until it closes.
class s_notEnoughNote : public Alert {
 public:
  std::string unit;      // which note it is
  std::string location;  // not empty during a level

  s_notEnoughNote();
  void onStart() override;

 private:
  bool isShortage() const { return unit == "Coins" || unit == "Gems"; }
  bool duringLevel() const { return !location.empty(); }
  void layOut();
  void slideOut();
  Routine closeNote();
  Routine buyMore();
  Routine handInputBack();

  ObjectRef FB_Black;
};

// Hides the object of its field once it starts: a part of a shop's page that only some shops show.
class shopController : public Behaviour {
 public:
  std::string TxtDisplay;  // a path below its object

  void load(const Fields& fields) override;
  void onStart() override;
};

}  // namespace game
