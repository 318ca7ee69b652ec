/*
 * Gives a test a world that moves only when the test ticks it, and templates made from text. A
 * listener collects logged problems for the whole life of the fixture, and the destructor checks
 * that the test has taken them.
 */
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "support/temporary_folder.h"

// An empty world with the game's resources. A logged problem that the test does not take fails it.
class WorldTest : public testing::Test {
 protected:
  WorldTest() { engine::resources::mount("resources"); }
  ~WorldTest() override { EXPECT_THAT(problems_, testing::IsEmpty()); }

  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) world_.tick();
  }
  // Rounds to the nearest tick, so a product just under a whole number does not lose one.
  void runFor(double seconds) { tick(static_cast<int>(std::lround(seconds * engine::kTicksPerSecond))); }

  void addResource(const std::string& file, std::string_view content) {
    folder_.write(file, content);
    engine::resources::mount(folder_.path());
  }

  // Instantiates a template given as text.
  engine::ObjectRef make(std::string_view xml) {
    // A new name each time, test1 and then test2, as the engine parses a file only once.
    const std::string name = "test" + std::to_string(++templatesMade_);
    addResource("templates/" + name + ".xml", xml);
    return engine::instantiate(name);
  }

  std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

 private:
  // Declared before the listener and the world, so that it outlives both and can still receive
  // what they log while being destroyed.
  std::vector<std::string> problems_;
  engine::ProblemListener listener_{[this](const std::string& problem) { problems_.push_back(problem); }};
  TemporaryFolder folder_;
  int templatesMade_ = 0;
  engine::World world_;
};
