#pragma once

#include "game/common.h"

namespace game {

// The hint that follows a new power's overlay in play: a talking zombie types a sentence into a speech box
// while a hand shows the shot. A tap sends the box away; the next touch goes to the cannon, and its release
// (its press, where the power is tap to remove) ends the hint and the pause of play.
class scr_GPPowerInst : public Behaviour {
 public:
  enum Step { kDemonstrating = 0, kWaitingForTap = 1, kLettingThrough = 2, kClosing = 3 };

  ObjectRef aim;  // the cannon's aim marker
  ObjectRef hand;
  int allow = kDemonstrating;
  float handX = 0;  // the demonstration point
  float handY = 0;
  ObjectRef zombie;
  int levelNo = 0;
  bool allowClick = true;  // takes touches and the back key

  scr_GPPowerInst();
  void onStart() override;
  void onUpdate() override;

 private:
  Routine open();
  void mirror();
  Routine textAnmation2(std::string sentence);
  void touchCode();
  Routine destroyStuff();
  void leaveGuideAim();

  ObjectRef instruction_;  // the speech box
  bool closing_ = false;
};

}  // namespace game
