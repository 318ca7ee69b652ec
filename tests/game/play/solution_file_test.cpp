/*
 * Checks how Solution::parse turns the text of a solution file into an idea, a seed and timed
 * shots, or throws an engine::Error. One test reads a well-formed text field by field; the other
 * feeds in texts with one fault each and matches part of the message.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "playtest/solution.h"

namespace playtest {
namespace {

using namespace testing;

TEST(SolutionFile, ReadsTheIdeaTheSeedAndTheShotsInOrder) {
  const Solution solution = Solution::parse(R"(# A bank shot off the ceiling, then the crate into the saw.
# A second comment is a note.

seed 7
shoot 1.0 -1.8 2.0
  shoot 3.5   4.3 -0.7
)",
                                            "Level-6.txt");
  EXPECT_EQ(solution.idea, "A bank shot off the ceiling, then the crate into the saw.");
  EXPECT_EQ(solution.seed, 7u);
  // The indent and the wider gap before 4.3 must not matter, and the second comment and the blank
  // line add nothing.
  EXPECT_THAT(solution.shots,
              ElementsAre(SolutionShot{1.0, {-1.8f, 2.0f}}, SolutionShot{3.5, {4.3f, -0.7f}}));
  EXPECT_EQ(solution.par(), 2);
}

TEST(SolutionFile, NamesTheLineOfWhatIsWrong) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"# idea\nseed 1\nshoot 1 2\n", "Level-6.txt:3: a shot is"},
      {"# idea\nseed 1\nshoot -1 2 3\n", "Level-6.txt:3: a shot is"},
      {"# idea\nseed 1\nshoot 1 2 3,5\n", "Level-6.txt:3: a shot is"},
      {"# idea\nseed 1\nshoot 2 0 0\nshoot 1 0 0\n", "Level-6.txt:4: the shots are out of order"},
      {"# idea\nseed x\nshoot 0 0 0\n", "Level-6.txt:2: a seed is"},
      {"# idea\nseed 1\nseed 2\nshoot 0 0 0\n", "Level-6.txt:3: the seed is given twice"},
      {"# idea\nseed 1\ntap 0 0\n", "Level-6.txt:3: a line is"},
      {"seed 1\nshoot 0 0 0\n", "the idea of the level"},
      {"# idea\nshoot 0 0 0\n", "no seed"},
      {"# idea\nseed 1\n", "no shot"},
  };
  for (const Case& test : cases) {
    try {
      Solution::parse(test.text, "Level-6.txt");
      // Adds a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << test.text << " was read";
    } catch (const engine::Error& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(test.fault)) << test.text;
    }
  }
}

}  // namespace
}  // namespace playtest
