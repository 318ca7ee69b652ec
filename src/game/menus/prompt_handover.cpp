/*
 * Closes a prompt shown in a level and starts a delayed routine on the menu hub that opens
 * whichever screen comes next.
 */
#include "game/menus/prompt_handover.h"

#include "game/menus/screens.h"
#include "game/shell/menu_hub.h"
#include "game/ui/presenter.h"

namespace game {
namespace {

Routine reopenPanel(ObjectRef panel, float wait, float open) {
  co_await seconds(wait);
  // The panel may have been destroyed during the wait.
  if (panel) openPopup(panel, open);
}

Routine openNextPowerScreen() {
  co_await seconds(kStacked);
  openPowerScreen(kStacked);
}

}  // namespace

void leavePromptInLevel(ObjectRef prompt, float close, float wait, float open) {
  if (const ObjectRef panel = find(kAllLevelsPanel)) {
    send(panel, "setBool");
    closePopup(prompt, close);
    menuHub()->start(reopenPanel(panel, wait, open));
    return;
  }
  closePopup(prompt, kStacked);
  menuHub()->start(openNextPowerScreen());
}

}  // namespace game
