#pragma once

#include "game/common.h"

namespace game {

// The gifts of a granted rescue, shown over the level. Five seconds after it starts it hands them to the
// cannon and goes; without a cannon it goes all the same.
class s_NewVideoAnimation : public Behaviour {
 public:
  ObjectRef txtCount;      // the cannon's zombie counter
  int NumberofZombie = 3;  // handed to the cannon
  int CurrentRescue = 0;   // 1 for a level's first rescue, 2 for a later one
  int PowerID = 1;         // the gift of a later rescue: 3 ghost zombie, 2 magnet, 1 trajectory
  std::string Power_1;     // the gift's pictures, by PowerID
  std::string Power_2;
  std::string Power_3;
  std::string mainbg;      // played as it starts
  std::string videoCount;  // played by the cannon for each zombie added

  void load(const Fields& fields) override;
  void onStart() override;
  void CloseTap();

 private:
  void showGifts();
  Routine Reward1();
};

}  // namespace game
