// The reminders' file, as the game opens it at launch: an Error is the only way to refuse one.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "platform/reminders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz-reminders-" + std::to_string(getpid()) + ".db");
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    platform::Reminders reminders(file);
    (void)reminders.pending();
    const platform::Instant now{};
    reminders.schedule({now, "title", "message", "data"});
    (void)reminders.takeDue(now);
  } catch (const engine::Error&) {
  }
  return 0;
}
