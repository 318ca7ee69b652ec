/*
 * Makes a uniquely named folder in the system's temporary directory, writes files into it on
 * request and deletes the whole tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A new folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "grimsprawl-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards the pattern is the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  // A copy would delete the folder while the other object still used it.
  TemporaryFolder(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The name may include folders, which are made as needed; a file already there is overwritten.
  std::filesystem::path write(const std::string& file, std::string_view content) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << content;
    return path_ / file;
  }

 private:
  std::filesystem::path path_;
};
