#pragma once

#include <string>

#include "game/common.h"

namespace game {

// The lab map screen: the labs with their stars and locks, the marker on the active lab, the unlock of a
// lab by progress, and the energy countdown.
class s_menu : public Behaviour {
 public:
  static inline int episod_no = 0;             // the lab shown or chosen
  static inline bool episod_rays = false;      // asks the map to refresh itself
  static inline bool episod_unlocked = false;  // the next refresh plays a lab's unlock
  static inline int newGoal = 0;               // goals changed since a lab was last opened
  // The lab whose unlock is being played. It is stored as open already, but shows its lock until the
  // pipe into it has filled.
  static inline int labBeingOpened = 0;

  // Lab n's picture, open or locked.
  static std::string labPicture(int lab, bool open);

  float position_change = 7.5f;  // the map's offset, added to every lab's place
  int starsInaRaw = 0;           // three-star wins in a row, counted by the results
  ObjectRef pop_up;              // the zero-energy hint while it shows

  s_menu();
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  void onActive();
  void callEpisodUnlock();
  void unlockNextLevel(int lab);
  void callLevelScreen();
  void count_star();
  void graphRequestEvent(bool isStatus, const std::string& msg) const;

 private:
  Routine pipe_anim(int lab);
  void setRaysPos();
  Routine animate_rays();
  Routine SetTimer();
  Routine display_pop_up();
  Routine eyeAnim();
  // Slides the strip to where lab `lab` is in view.
  void slideTo(int lab);

  ObjectRef strip() const;

  ObjectRef rays;
  ObjectRef raysParticle;
  ObjectRef arrow;
  ObjectRef eye;
};

}  // namespace game
