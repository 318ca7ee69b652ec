#pragma once

#include <gmock/gmock.h>

#include "game/common.h"
#include "game/shops/shop_route.h"
#include "playtest/stage.h"
#include "support/temporary_folder.h"

namespace game {
// A route in a failure reads as the name it is stored by.
inline void PrintTo(ShopRoute route, std::ostream* out) { *out << '"' << storedName(route) << '"'; }
}  // namespace game

// The real game in this process, on a scripted device with a new data folder. Preferences and the database
// can be seeded before the launch. A logged problem that the test does not take fails it.
//
//   TEST_F(Shop, SellsAPack) {
//     progress(12);
//     prefs::TotalGems.set(30);
//     launchToMap();
//     run("tap btn_coins \n wait 1 \n expect text \"Shop\"");
//     EXPECT_EQ(s_mainCamera::Gems, 30);
//   }
//
// The game keeps state in statics, so a test launches once and needs a process of its own, as CTest gives it.
// What spans several launches belongs in tests/scenarios/.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(const engine::WorldSettings& settings = {});
  ~GameTest() override;

  // Lines of a playtest script. The first that fails raises an Error, and so ends the test. An `expect error`
  // line may stand anywhere among them.
  void run(std::string_view script);

  // A player who has consented and won the levels before `level`.
  void progress(int level) { run(fmt::format("progress {}", level)); }
  void sql(std::string_view statement) { run(fmt::format("sql {}", statement)); }

  void launch() { run("launch"); }
  // Past the consent gate and the load screen.
  void launchToMap();
  // An empty world in place of a launch, for trying a part of the game on its own.
  void launchEmpty() {
    stage_.launch([] {});
  }

  void wait(double seconds) { player().wait(seconds); }
  void tap(std::string_view name) { player().tap(name); }
  playtest::Player& player() { return stage_.player(); }
  platform::ScriptedDevice& device() { return stage_.device(); }
  const TemporaryFolder& dataFolder() const { return folder_; }
  std::vector<std::string> takeProblems();

 private:
  TemporaryFolder folder_;
  playtest::Stage stage_;
  std::vector<std::string> problems_;  // logged, and not yet taken
};
