#pragma once

#include "game/common.h"
#include "game/play/lab_tables.h"

namespace game {

class scr_CannonMove;

// The overlay of a tutorial step, on a box from the pool. "getDataList" hands it the step, an Instructions
// record. While it shows, the cannon neither turns nor fires, and one tap anywhere (or the back key) sends it
// away, leaving the hand on the aim point until the player's next go.
//
// Its second use is the zombie-pack lesson, told by scr_CannonMove::ZPUSED: only a tap on the pack button
// sends it away, and that tap switches the pack on; the back key pauses the level over it.
class scr_Instructions : public Behaviour {
 public:
  bool allowClick = true;  // takes taps and the back key

  scr_Instructions();
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  bool isPackLesson() const;
  Routine getDataList(Instructions step);
  void aimLikeTheLevel();
  void aimOnce(Vec2 target);
  void pauseOverLesson();
  Routine doZPStuff(Vec2 point);
  Routine destroyThis();
  void leaveHandOnAim();
  void leaveAimGuide();

  void level4StartAnimation();
  void level4StopAnimation();
  Routine blinkWeapons();
  Routine decreaseAlpha(Ref<Sprite> sprite);

  ObjectRef goHand;  // none when the step hides it
  ObjectRef txtMZombiCount;
  ObjectRef txtMTargetCount;
  ObjectRef goCircle;
  ObjectRef goCircle1;  // the copy of the zombie counter's ring that turns on the target counter
  ObjectRef goAim;
  Vec3 handPos{0};  // the aim point, in the world
  int levelNO = 0;
  Ref<scr_CannonMove> cannon;
  bool dismissing_ = false;
};

// Called when the zombie-pack popup closes after the free refill: points the player at the pack button.
ObjectRef startZombiePackLesson();

}  // namespace game
