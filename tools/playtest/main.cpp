// Runs the real game without a window, driven by a script. docs/playtest.md describes the language.

#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>

#include "engine/resources/resources.h"
#include "platform/installation.h"
#include "playtest/runner.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// Anything but a complete match is refused: strptime returns null on a mismatch and otherwise
// points at the first character it did not use, so the text must end right there. timegm reads the
// fields as UTC, so the host's time zone does not shift the start: 1970-01-02T00:00:00 gives 86400
// seconds.
platform::Instant parseInstant(const std::string& text) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  expect(end && !*end, "--now: \"{}\" is not a time like 2027-03-05T12:00:00", text);
  return platform::Instant(std::chrono::seconds(timegm(&fields)));
}

Script readScript(const std::string& file) {
  if (file == "-") return parseScript(std::cin, "stdin");
  std::ifstream source(file);
  // Opening a directory for reading can succeed on Linux and only fail at the first read, so it is
  // tested for separately.
  expect(source && !fs::is_directory(file), "cannot read the script {}", file);
  return parseScript(source, file);
}

// Takes its own copy of the options, since it fills in the data folder. mkdtemp overwrites the six
// X in place, so the path must be a writable string that ends with them. The folder is removed
// only after runScript returns, because successive child processes hand their saved data on
// through it.
bool runInTemporaryFolder(const Script& script, RunOptions options) {
  std::string folder = fs::temp_directory_path() / "grimsprawl-playtest-XXXXXX";
  expect(mkdtemp(folder.data()), "cannot make the folder {}", folder);
  options.dataFolder = folder;
  const bool passed = runScript(script, options);
  fs::remove_all(folder);
  return passed;
}

std::string listCommands() {
  // The set sorts the usages and merges equal ones.
  std::set<std::string_view> usages{kExpectErrorUsage};
  for (const Command& command : allCommands()) usages.insert(command.usage);
  std::string list = "Commands:";
  for (const std::string_view usage : usages) list += fmt::format("\n  {}", usage);
  return list;
}

int run(int argc, char** argv) {
  RunOptions options;
  std::string scriptFile;
  std::string size = "1280x720";
  std::string now;
  std::vector<std::string> resourceFolders;
  bool verbose = false;

  CLI::App app("Plays Grimsprawl from a script, without a window.");
  app.add_option("script", scriptFile, "The script, or - for the standard input")->required();
  app.add_option("--data-dir", options.dataFolder, "The data folder; a temporary one by default");
  app.add_option("--seed", options.world.seed, "Of the random numbers");
  app.add_option("--size", size, "Of the screen, as in 1280x720");
  app.add_option("--now", now, "The device's time at the start, as in 2027-03-05T12:00:00");
  // One value for each --resources: otherwise the option would also swallow the script's name when
  // that comes after it.
  app.add_option("--resources", resourceFolders, "A folder to mount over the game's")
      ->allow_extra_args(false);
  app.add_flag("--verbose", verbose, "Show the game's whole log");
  app.add_flag("--trace", options.trace,
               "Name each line on the standard error once it is done, and each thing the monkey does");
  app.add_flag(
      "--mix-report", options.mixReport,
      "Mix the sound as it would be heard, on SDL's disk driver unless another is set, and count the "
      "samples beyond full scale");
  app.footer(listCommands());
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    // CLI11 raises --help as a ParseError too, with exit code 0. Its exit() prints the help or the
    // complaint, and its various error codes all become EXIT_FAILURE here.
    return app.exit(failure) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  const auto [width, height] = platform::parseScreenSize(size);
  options.world.screenWidth = width;
  options.world.screenHeight = height;
  if (!now.empty()) options.now = parseInstant(now);
  if (!verbose) engine::silenceInfoLog();
  if (options.mixReport) {
    // Set before any game process is forked, so that each inherits them. An overwrite of 0 keeps a
    // value that the caller's environment already has. Without a delay the disk driver does not
    // pace its writes.
    setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    setenv("SDL_DISKAUDIODELAY", "0", 0);
  }
  platform::mountShippedResources();
  for (const std::string& folder : resourceFolders) engine::resources::mount(folder);

  const Script script = readScript(scriptFile);
  const bool passed =
      options.dataFolder.empty() ? runInTemporaryFolder(script, options) : runScript(script, options);
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace playtest

// Errors raised before the script runs, such as a bad --now or an unreadable script, end up here
// as one line and a failing exit code.
int main(int argc, char** argv) {
  try {
    return playtest::run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
