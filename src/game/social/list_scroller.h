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

}  // namespace game
