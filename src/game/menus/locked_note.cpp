/*
 * Shows an alert whose text depends on whether the lab map is active, and closes it by the OK
 * button or the back key.
 */
#include "game/menus/locked_note.h"

#include "game/menus/screens.h"

namespace game {

s_episod_locked::s_episod_locked() {
  onButton("btn_ok", &s_episod_locked::closeOverMenu);
  onBackKey(&s_episod_locked::closeOverMenu);
}

void s_episod_locked::onCreate() {
  show("Oops!", labMapScreen()->active() ? "This Lab is Locked,\nUntil Previous Labs Are Completed."
                                         : "This Level is Locked,\nUntil Previous Levels Are Completed.");
}

}  // namespace game
