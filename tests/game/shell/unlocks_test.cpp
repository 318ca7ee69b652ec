/*
 * Checks what reaching a level implies: unlockStatus() records the power and zombie introductions
 * already passed, and checkLastEpisod() decides whether a new lab is due. The Hub counts the
 * request to check prices that ends up on the main camera.
 */
#include "game/shell/unlocks.h"

#include "game/menus/lab_map.h"
#include "support/database_test.h"

namespace game {
namespace {

struct Hub : Behaviour {
  Hub() {
    listen("checkPowerValues", [this] { ++priceChecks; });
  }
  int priceChecks = 0;
};

using Unlocks = DatabaseTest;

TEST_F(Unlocks, RestoredProgressRecordsTheIntroductionsBehindIt) {
  const Ref<Hub> hub = make("<Object name='camera' tag='MainCamera'/>")->add<Hub>();
  constexpr const char* kKeys[] = {"power_1_unlocked", "power_2_unlocked", "power_6_unlocked",
                                   "power_4_unlocked", "power_5_unlocked", "reduce_energy",
                                   "zombie_unlocked"};
  const std::pair<int, std::string> cases[] = {
      {7, "-------"},  {8, "1----1-"},  {10, "1----1-"}, {11, "1-----1"}, {14, "11----1"}, {20, "113---1"},
      {22, "113---1"}, {23, "113---2"}, {32, "113---2"}, {33, "1131--2"}, {36, "1131--3"}, {40, "11311-3"},
      {48, "11311-3"}, {49, "11311-4"}, {62, "11311-5"}, {75, "11311-6"}};
  // Each character is one key in the order of kKeys. At 8 levels power_1_unlocked and
  // reduce_energy are 1; at 11 reduce_energy is no longer stored and zombie_unlocked starts at 1.
  for (const auto& [levelsReached, expected] : cases) {
    preferences().clear();
    hub->priceChecks = 0;
    // unlockStatus() runs over time on the hub, so its results are read only after a second has
    // passed.
    hub->start(unlockStatus(levelsReached));
    runFor(1.1);
    std::string stored;
    for (const char* key : kKeys)
      stored += preferences().has(key) ? std::to_string(preferences().getInt(key)) : "-";
    EXPECT_EQ(stored, expected) << levelsReached;
    EXPECT_EQ(hub->priceChecks, 1);
  }
}

TEST_F(Unlocks, OnlyTheEndOfALabBeforeALockedOneIsDueAnUnlock) {
  preferences().setInt("episod_2_status", 1);
  // 20 ends lab 1, but lab 2 is already open; 45 lies inside a lab; 160 has no lab after it.
  for (const int levelsReached : {20, 45, 160}) checkLastEpisod(levelsReached);
  EXPECT_FALSE(preferences().has("episodToUnlock"));
  EXPECT_FALSE(s_menu::episod_unlocked);

  // 40 ends lab 2 and lab 3 is locked, so lab 3 becomes both active and due.
  checkLastEpisod(40);
  EXPECT_EQ(preferences().getInt("last_played_level"), 40);
  EXPECT_EQ(preferences().getInt("episodToUnlock"), 3);
  EXPECT_EQ(preferences().getInt("active_episod"), 3);
  EXPECT_TRUE(s_menu::episod_unlocked);
}

}  // namespace
}  // namespace game
