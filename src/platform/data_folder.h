#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The folder of everything saved. While this lives, no other copy of the game can use it.
class DataFolder {
 public:
  // Creates it if need be. Raises an Error naming it when it is unwritable or in use.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
};

}  // namespace platform
