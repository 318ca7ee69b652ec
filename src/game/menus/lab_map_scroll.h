#pragma once

#include "game/common.h"

namespace game {

// The lab map's paging and taps. Its statics are how every popup keeps the map still.
class s_menu_scroll : public Behaviour {
 public:
  static inline int do_click = 0;          // the menus' click lock: 0 while a tap may be handled
  static inline bool pop_up_Flag = false;  // a popup covers the menus
  static inline bool menu_flag = false;    // asks the map to rebuild itself

  static void block() {
    pop_up_Flag = true;
    do_click = 1;
  }
  static void release() {
    pop_up_Flag = false;
    do_click = 0;
  }
};

}  // namespace game
