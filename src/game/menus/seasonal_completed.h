#pragma once

#include "game/ui/alert.h"

namespace game {

// Thanks the player for finishing the seasonal lab and asks for a review, then returns to the lab map.
class s_halloweenCompleted : public Alert {
 public:
  s_halloweenCompleted();
  void onStart() override;

 private:
  Routine appear();
  Routine rate();
  Routine onNoClick();
};

// Takes the place of the completion popup when a review is asked for offline; OK brings a fresh one back.
class s_halloweenConnectionError : public Alert {
 public:
  s_halloweenConnectionError();
  void onCreate() override;

 private:
  void returnToCompletion();
};

// Made off screen; it slides itself in.
void openSeasonalCompleted();

}  // namespace game
