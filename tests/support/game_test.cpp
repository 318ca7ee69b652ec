/*
 * Runs playtest scripts on a stage that lasts as long as the test, and turns logged problems into
 * failures. Problems gather in one list step by step; once the last step is done, those that the
 * script expects are struck out. Whatever is still there at destruction, not taken by the test,
 * fails it.
 */
#include "support/game_test.h"

#include <sstream>

#include "engine/resources/resources.h"
#include "game/shell/database_setup.h"
#include "game/shell/prefs.h"
#include "playtest/script.h"

namespace {

// Called from the initializer of stage_, so both resource folders are mounted before the stage is
// constructed.
playtest::Stage makeStage(const std::filesystem::path& dataFolder, const engine::WorldSettings& settings) {
  engine::silenceInfoLog();
  engine::resources::mount("resources");
  engine::resources::mount("tests/resources");
  return {dataFolder, settings};
}

}  // namespace

GameTest::GameTest(const engine::WorldSettings& settings) : stage_(makeStage(folder_.path(), settings)) {}

GameTest::~GameTest() {
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
  // The stage and its data folder still exist here, as members are destroyed after this body.
  game::closeDatabase();
}

void GameTest::run(std::string_view script) {
  std::istringstream source{std::string(script)};
  const playtest::Script parsed = playtest::parseScript(source, "script");
  for (const playtest::Step& step : parsed.steps) {
    try {
      step.command->run(stage_, step.arguments);
    } catch (const std::exception& failure) {
      throw engine::Error("{}\n  {}\n{}", step.place, failure.what(),
                          stage_.launched() ? playtest::describeScreen() : "");
    }
    // The stage reports those from before the launch only until then.
    problems_ = takeProblems();
  }
  for (const auto& group : parsed.expectedErrors) {
    for (const playtest::ExpectedError& expected : group) {
      const auto matches = [&](const std::string& problem) {
        return engine::contains(problem, expected.text);
      };
      // One expectation strikes out all the problems that contain its text, so a second that
      // matches only those finds none left and fails.
      EXPECT_GT(std::erase_if(problems_, matches), 0u) << expected.place << "\n  no such error was logged";
    }
  }
}

void GameTest::launchToMap() {
  game::prefs::NewGDPRPrivacy.set(1);
  run("launch \n wait for map");
}

// Adds the stage's new problems to those kept, then hands over the lot and leaves the list empty.
// run() assigns the result straight back, so there it only gathers.
std::vector<std::string> GameTest::takeProblems() {
  for (std::string& problem : stage_.takeProblems()) problems_.push_back(std::move(problem));
  return std::exchange(problems_, {});
}
