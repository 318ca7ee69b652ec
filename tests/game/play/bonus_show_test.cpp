#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "support/level_test.h"

namespace game {
namespace {

using BonusShow = LevelTest;

// Loaded into a cannon high on the screen, some bonus zombies stand above the view and are taken away as
// zombies that left it; the show fires the others.
TEST_F(BonusShow, ACannonHighOnTheScreenFiresWhatItStillHolds) {
  constexpr int kBonusLevel = 61;
  build({{"p_Cannon", {-6.3f, 2, -3}, {0, 0, 30}},
         {"p_Platform_3", {-6.3f, 0.9f, -2}},
         {"p_Floor", {0, -4.9f, -2}},
         {"p_Landmine", {2, -4.4f, -2}}},
        kBonusLevel);
  world().random = Random(1);  // the zombie types that put one above the view
  run("shoot -7 3 \n wait 3 \n shoot -7 3 \n wait 3 \n shoot 1 -3.9 \n wait for won \n wait 12");
  EXPECT_EQ(scr_MC_Play::level_complete_called, scr_MC_Play::kPanelShown);
}

}  // namespace
}  // namespace game
