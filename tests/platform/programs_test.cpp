// How the programs fail. Every scenario relies on playtest noticing a fault.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <sstream>

#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;

// Starts the built programs through the shell, with their settings and output kept in a temporary
// folder. Each run overwrites the output of the one before.
class ProgramsTest : public testing::Test {
 protected:
  // Runs a program of this build, which must exit with 1, and returns what it printed.
  std::string failureOf(const std::string& commandLine, const std::string& environment = "") {
    // The programs are looked for beside the running test itself, so the working directory does
    // not matter here.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Without the display variables no run can reach the desktop of whoever starts the tests. The
    // command line stands outside the quotes, so the shell splits it into arguments, and one with
    // spaces must bring its own quotes.
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' XDG_CONFIG_HOME='{0}' "
        "{3} "
        "'{1}'/{2} >'{0}/output' 2>&1",
        folder_.path().string(), programs.string(), commandLine, environment);
    const int status = std::system(command.c_str());
    // The status holds more than the exit code, and a program that crashes must not pass for one
    // that reports a fault with 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << commandLine;
    std::ostringstream output;
    output << std::ifstream(folder_.path() / "output").rdbuf();
    return output.str();
  }

  TemporaryFolder folder_;
};

TEST_F(ProgramsTest, TheGameSaysInOneLineWhyItCannotStart) {
  // No folder can be made below a plain file, whatever the rights of the user, so this fails for
  // root too.
  const std::string belowAFile = folder_.write("file", "") / "data";
  const std::pair<std::string, std::string> cases[] = {{"--colour", "--colour"},
                                                       {"--data-dir " + belowAFile, belowAFile}};
  for (const auto& [flags, named] : cases) {
    const std::string output = failureOf("grimsprawl " + flags);
    EXPECT_THAT(output, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

TEST_F(ProgramsTest, TheGameNamesTheFontPackageThatIsMissingBeforeItOpensAWindow) {
  // This configuration lists no font folders, so the search finds no font even where the package
  // is installed.
  const std::string config = folder_.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>");
  const std::string output = failureOf(
      fmt::format("grimsprawl --data-dir '{}/data'", folder_.path().string()), "FONTCONFIG_FILE=" + config);
  EXPECT_THAT(output, HasSubstr("install the package fonts-league-spartan"));
  // The display is missing in this run as well, so silence about it shows that the fonts are
  // checked first.
  EXPECT_THAT(output, testing::Not(HasSubstr("no display")));
}

TEST_F(ProgramsTest, PlaytestFailsAtTheFaultyLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"wait soon", "not a number"},
      {"expect text \"A popup\"", "not visible"},
      {"expect no text \"OK\"", "is visible"},
      {"expect object ok", "no active object"},
      {"expect no object btn_ok", "is active"},
      {"expect pref online 0", "online is int 1"},
      {"expect pref absent 0", "not set"},
      {"expect closed", "runs on"},
      {"expect error \"anything\"", "no such error"},
      {"tap btn_under", "covered by Showcase/popup"},
      {"wait for nothing", "did not come into view"},
      {"send Showcase Fail\nexpect error \"another\"", "failed on request"},
      {"send Showcase Unheard", "Unheard"},
      {"open showcase/nothing", "showcase/nothing"},
      {"launch", "running already"},
  };
  for (const auto& [lines, reason] : cases) {
    const auto script =
        folder_.write("test.play", fmt::format("scene Showcase\nwait 1\n{}\nwait 1\n", lines));
    const std::string output = failureOf("playtest --resources tests/resources " + script.string());
    EXPECT_THAT(output, HasSubstr("test.play:3: ")) << lines;
    EXPECT_THAT(output, HasSubstr(reason)) << lines;
  }
}

}  // namespace
