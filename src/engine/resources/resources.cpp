/*
 * Maps lower-case resource paths to files on disk. Mounting a folder enters its files one by one
 * through substitute, so later entries replace earlier ones, and lookups lower the case of their
 * path to match.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

// Sorted, which list relies on to find a folder's paths side by side.
std::map<std::string, fs::path> files;
int changes = 0;

}  // namespace

void mount(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw Error("the resource folder {} does not exist", folder.string());
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Under the folder "data", data/Levels/Level-1.xml becomes "Levels/Level-1". Files that differ
    // only in extension share a path.
    substitute(entry.path().lexically_relative(folder).replace_extension().generic_string(), entry.path());
  }
}

void substitute(std::string_view path, const fs::path& file) {
  fs::path& known = files[toLower(path)];
  // A new entry starts as an empty path and so counts as a change; naming the same file again does
  // not.
  if (known != file) ++changes;
  known = file;
}

std::optional<fs::path> locate(std::string_view path) {
  const auto found = files.find(toLower(path));
  if (found == files.end()) return {};
  return found->second;
}

std::vector<std::string> list(std::string_view folder) {
  // The slash keeps out neighbours such as "sprites2/a".
  const std::string prefix = toLower(folder) + "/";
  std::vector<std::string> paths;
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);
       ++file) {
    paths.push_back(file->first);
  }
  return paths;
}

std::string read(std::string_view path) {
  const auto file = locate(path);
  if (!file) throw Error("there is no resource \"{}\"", path);
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) throw Error("cannot read {}", file->string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

int revision() { return changes; }

}  // namespace engine::resources
