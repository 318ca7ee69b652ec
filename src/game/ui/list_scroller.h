#pragma once

#include "game/common.h"

namespace game {

// Drags and flicks a list up and down. It sits on the list's container, whose rows hang one below the other
// from the top while the container's world y is 0; the container may rise as far as ScrollEndPosition, and
// springs back into that range when it is let go outside it. A release that barely moved is a tap, which a
// subclass answers. How it springs back is the subclass's to choose; the defaults are the social lists'.
class ListScroller : public Behaviour {
 public:
  bool allow_scroll = false;  // the owner sets it once the rows do not fit

  // How far the container may rise; the sign is dropped. Called again whenever the list's length changes.
  virtual void setPos1(float yVal);
  // Back into range, if it is out.
  void SetScrollToPosition();
  float limit() const { return ScrollEndPosition; }

  void onUpdate() override;

 protected:
  struct Springs {
    float aboveTime = 1;     // seconds back from past the end, to just short of it
    float belowRest = 0;     // where a list pulled down past its top comes to rest
    bool onTouch = false;    // a new touch springs it back, and a finger held down does not stop that
    bool afterGlide = true;  // a flick's glide springs back as soon as it ends
  };
  Springs springs;

  // Whether a drag or a flick moves the list now.
  virtual bool scrollsNow() const { return allow_scroll; }
  virtual void onTap(const Touch&) {}

 private:
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  bool inRange() const;
  void holdStill();
  // Watches a flick, and catches the list when it flies out of range.
  Routine setPosition();

  float ScrollEndPosition = 0;
  float TotalScrollDelta = 0;  // the drag summed over the current touch
  double SwipeStartTime = 0;   // of the current touch's first movement
  bool hasTakenSwipeTime = false;
};

}  // namespace game
