/*
 * Reads, replaces and renames whole files in the device's data folder, with pathOf turning a name
 * into a path for the rest. A write fills a second file beside the target and then renames it over
 * the target, so a reader meets one whole content or the other.
 */
#include "game/shell/saved_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/log.h"
#include "platform/device.h"

namespace game::saved {
namespace {

bool writeThrough(const std::filesystem::path& path, std::string_view content) {
  const auto close = [](std::FILE* open) { std::fclose(open); };
  const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "wb"));
  // The order matters: fflush hands stdio's buffer to the system, and fsync can put on the disk
  // only what the system already has.
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::filesystem::path pathOf(std::string_view name) { return platform::device().dataFolder().file(name); }

bool exists(std::string_view name) { return std::filesystem::exists(pathOf(name)); }

std::string read(std::string_view name) {
  std::ifstream file(pathOf(name), std::ios::binary);
  if (!file) throw engine::Error("cannot read {}: {}", pathOf(name).string(), std::strerror(errno));
  return {std::istreambuf_iterator<char>(file), {}};
}

void write(std::string_view name, std::string_view content) {
  const std::filesystem::path unfinished = pathOf(fmt::format("{}.new", name));
  if (writeThrough(unfinished, content) && std::rename(unfinished.c_str(), pathOf(name).c_str()) == 0) return;

  // Copied before unlink, which may set errno itself.
  const std::string reason = std::strerror(errno);
  unlink(unfinished.c_str());
  throw engine::Error("cannot write {}: {}", pathOf(name).string(), reason);
}

std::string setAside(std::string_view name) {
  std::string newName = fmt::format("{}.damaged", name);
  // Renaming onto an existing file would replace it, so "a" tries "a.damaged", then "a.damaged2",
  // "a.damaged3".
  for (int number = 2; exists(newName); ++number) newName = fmt::format("{}.damaged{}", name, number);
  std::filesystem::rename(pathOf(name), pathOf(newName));
  return newName;
}

}  // namespace game::saved
