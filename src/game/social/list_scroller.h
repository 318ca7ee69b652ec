#pragma once

#include "game/ui/list_scroller.h"

namespace game {

// The scroller of the social lists: the friends lists, the brag lists and the inbox. A tap on a row button
// tagged "FB_container" goes to the list's owner as "Facebook_Touch" with the button's name: to the inbox
// for the names holding "FBEmail", else to "menu".
class scroller_FB : public ListScroller {
 public:
  static inline bool startTouch = true;  // false holds every social list still, under an overlay

  void setPos1(float yVal) override;

 protected:
  bool scrollsNow() const override { return allow_scroll && startTouch; }
  void onTap(const Touch& touch) override;
};

// An older list that glides after a quick swipe, up to a limit that all such lists share. It stays idle
// while the power screen is open.
class h_FB_Scroll : public Behaviour {
 public:
  static inline float drag_limit = 0;  // its size is the limit; kSwitchedOff holds every such list
  static constexpr float kSwitchedOff = -4.2f;

  void onStart() override;
  void onUpdate() override;

 private:
  void touchEnded(const Touch& touch);
  void glide();
  bool mayMove(float move) const;
  // Steps it back into range.
  Routine stepDown();
  Routine stepUp();

  float max_drag = 0;
  Vec2 startPos;
  double startTime = 0;
  bool doSwipe = false;
  float swipeDist = 0;  // the glide's budget, in ticks
  float swipeSpeed = 0;
  float swipeDirection = 1;
};

}  // namespace game
