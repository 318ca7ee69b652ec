// The player's settings file, read over the shipped defaults: an Error is the only way to refuse one.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "platform/installation.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The initialiser runs for the first input only, so the folder, variable and resources are set
  // up once per process. The process id keeps fuzzers running side by side out of each other's
  // file.
  static const std::filesystem::path home = [] {
    const auto folder =
        std::filesystem::temp_directory_path() / ("fuzz-settings-" + std::to_string(getpid()));
    create_directories(folder / "grimsprawl");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    platform::mountShippedResources();
    return folder;
  }();
  // The stream is a temporary that closes as this statement ends, so the bytes are on file before
  // loadSettings reads them.
  std::ofstream(home / "grimsprawl/settings.conf", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const char* const arguments[] = {"grimsprawl"};
  try {
    (void)platform::loadSettings(1, arguments);
  } catch (const engine::Error&) {
  }
  return 0;
}
