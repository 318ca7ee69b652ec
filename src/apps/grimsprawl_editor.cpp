// The level editor. `--play LEVEL FILE` is how it runs a level in the real game: in a process of its own,
// since the game and the editor each need the one world.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>

#include "editor/editor_window.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/game.h"
#include "game/play/level_file.h"
#include "platform/desktop/desktop_app.h"
#include "platform/installation.h"

namespace {

namespace fs = std::filesystem;

// The real game from its first screen, with the file standing in for the level's own.
int playLevel(int level, const fs::path& file, const fs::path& dataFolder, const char* program) {
  const std::string data = dataFolder.string();
  const char* const arguments[] = {program, "--data-dir", data.c_str()};
  return platform::runDesktopApp(3, arguments, [&] {
    engine::resources::substitute(game::levelResourcePath(level), file);
    game::launch();
  });
}

void startPlaying(int level, const fs::path& file, const fs::path& workingFolder) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string number = std::to_string(level);
  const std::string path = fs::absolute(file).string();
  const std::string data = fs::absolute(workingFolder / "play-data").string();
  if (fork() == 0) {
    execl(self.c_str(), self.c_str(), "--play", number.c_str(), path.c_str(), "--data-dir", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(EXIT_FAILURE);
  }
}

int run(int argc, char** argv) {
  fs::path folder = ".";
  fs::path dataFolder;
  std::vector<std::string> play;
  CLI::App app("Places level objects and saves them as a level of the game.");
  app.add_option("--folder", folder, "The working folder, which holds the level files")
      ->check(CLI::ExistingDirectory);
  app.add_option("--play", play, "Play LEVEL FILE in the game, and edit nothing")->expected(2);
  app.add_option("--data-dir", dataFolder, "With --play: where the game keeps its progress");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (!play.empty()) return playLevel(std::stoi(play[0]), play[1], dataFolder, argv[0]);

  engine::silenceInfoLog();
  platform::mountShippedResources();
  signal(SIGCHLD, SIG_IGN);  // a level played is not waited for
  return editor::runEditorWindow(fs::absolute(folder),
                                 [&](int level, const fs::path& file) { startPlaying(level, file, folder); });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
