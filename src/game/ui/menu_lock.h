#pragma once

namespace game {

// The menus' click lock and popup flag. Every popup takes them, so they live here, below the screens; the
// lab map's scroller, s_menu_scroll, carries them by name.
struct MenuLock {
  static inline int do_click = 0;          // the menus' click lock: 0 while a tap may be handled
  static inline bool pop_up_Flag = false;  // a popup covers the menus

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
