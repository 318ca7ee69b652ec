#pragma once

#include "game/common.h"
#include "game/ui/menu_lock.h"
#include "game/ui/swipe.h"

namespace game {

// The lab map's paging and taps. Its statics are how every popup keeps the map still.
class s_menu_scroll : public Behaviour, public MenuLock {
 public:
  static inline bool menu_flag = false;  // asks the map to rebuild itself

  // A swipe is a horizontal move of more than this, in pixels.

  // The window of strip positions the map is paging through: the bounds name it.
  float min_drag = -7.1f;
  float max_drag = 0;

  s_menu_scroll();
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

  // Redraws every lab as open or locked, and puts the window on the active lab.
  void setActive();
  void setlimit();
  // -1 when the finger moved left, towards the higher labs.
  void swipe_func(float swipe_Direction);
  void Destory_FBDialog_Child();

  // The friends who have reached a locked lab, shown on it. They come from the social network, once its
  // friends data answers the request that FB_Update_Lab makes.
  void FB_Update_Lab();
  void FB_Update_Record_Lab();
  void graphRequestEvent(bool isStatus, const std::string& msg);

  // Lab n's picture, lock, stars and the pipe into it, open or locked.
  static void drawLab(int lab, bool open);
  // A lab, pipe or decoration of the map, or none.
  static ObjectRef mapPart(std::string_view name);

 private:
  void readTouch();
  void tap(Vec2 point);
  void checkScorllGoal();
  void tapFriendCount(ObjectRef marker);

  SwipeTracker swipe{.swipeDirection = -1};
  std::string sendMsgLabLock;  // the friends-data request waiting for an answer
};

}  // namespace game
