#pragma once

#include <string_view>
#include <vector>

#include "game/play/cannon.h"
#include "game/results/level_failed.h"
#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "support/level_test.h"

// A level whose last zombie is spent with a target left, so that the first rescue offer opens, and a table
// row of what a player does with an offer and how the level ends.
namespace rescue {

using Video = platform::ScriptedAds::Video;

enum class End { Playable, LossPanel };

struct Case {
  std::string_view name;
  int gems;
  Video video;
  std::vector<std::string_view> taps;
  End end;
  int gemsAfter;
  int zombiesAfter = 0;  // when playable
  bool videoRescue = false;
};

class RescueTest : public LevelTest, public testing::WithParamInterface<Case> {
 protected:
  void runOutOfZombies(int gems, Video video) {
    device().ads().video = video;
    buildWithSpareTarget();
    game::prefs::ZPReload.set(1);
    game::s_mainCamera::Gems = static_cast<float>(gems);
    game::scr_CannonMove::TotalZombies = 1;
    shoot({0, -2});
    run("wait for zombieRescueVideo_0/btn_shopyes");
  }
  static bool lossPanelIsOpen() { return game::findFirst<game::s_level_failed>() != nullptr; }
};

}  // namespace rescue
