#include "game/powers/power_help.h"

#include "game/menus/lab_map_scroll.h"
#include "game/menus/screens.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"

namespace game {

REGISTER_COMPONENT(s_powerBoostHelp);

namespace {

// By block: the unlock number of its power.
constexpr int kBlockPowers[] = {1, 2, 6, 4, 5};
constexpr int kBlocks = std::size(kBlockPowers);

}  // namespace

s_powerBoostHelp::s_powerBoostHelp() {
  onButton("btn_close", [this] { return OnClose(); });
  onBackKey([this] { return OnClose(); }, kQuietAtOnce);
}

void s_powerBoostHelp::onStart() {
  InfoToShow = inSeasonalLab() ? kBlocks : 0;
  for (int block = kBlocks; block >= 1 && InfoToShow == 0; --block) {
    if (prefs::power_unlocked[kBlockPowers[block - 1]].get() > 0) InfoToShow = block;
  }
  if (InfoToShow == 0) return;
  for (int block = 1; block <= kBlocks; ++block)
    child(fmt::format("powerInfo_{}", block))->setActiveWithDescendants(block <= InfoToShow);
}

Routine s_powerBoostHelp::OnClose() {
  closePopup(object(), kStacked);
  co_await seconds(kStacked);
  // The power screen waits aside; a back key taken just before the help came may have closed it instead.
  if (const ObjectRef screen = powerScreen(); screen->active()) {
    openPopup(screen, kStacked);
  } else {
    s_menu_scroll::release();
  }
}

}  // namespace game
