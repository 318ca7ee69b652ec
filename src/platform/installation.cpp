/*
 * Finds the shipped resources from the program's own location, and the player's folders from the
 * environment. Nothing here creates a folder.
 */
#include "platform/installation.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path userFolder(const char* variable, const char* belowHome) {
  // A relative path in these variables counts as unset.
  if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / "grimsprawl";
  // Without HOME the folder is relative to the working directory.
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / belowHome / "grimsprawl";
}

}  // namespace

std::string_view appVersion() { return GRIMSPRAWL_VERSION; }

void mountShippedResources() {
  // The program sits one folder below its prefix: /usr/bin/game gives /usr and
  // /usr/share/grimsprawl, while /src/build/bin/game gives /src/build and /src/resources.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share/grimsprawl";
  const fs::path inSourceTree = prefix.parent_path() / "resources";
  for (const fs::path& folder : {installed, inSourceTree}) {
    // settings.conf marks the right folder; the installed one is tried first and ends the search.
    if (exists(folder / "settings.conf")) return engine::resources::mount(folder);
  }
  throw engine::Error("the game's resources are neither in {} nor in {}", installed.string(),
                      inSourceTree.string());
}

fs::path userDataFolder() { return userFolder("XDG_DATA_HOME", ".local/share"); }

fs::path userConfigFolder() { return userFolder("XDG_CONFIG_HOME", ".config"); }

fs::path userStateFolder() { return userFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace platform
