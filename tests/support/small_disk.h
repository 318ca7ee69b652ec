#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

// A disk of its own, small enough to fill, mounted on a new folder. Mounting needs root: a test skips
// unless mounted().
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& size) {
    mounted_ = mount("tmpfs", root_.path().c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(root_.path().c_str());
  }

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return root_.path(); }

  // Takes up all the room there is left.
  void fill() {
    std::ofstream filler(path() / "filler", std::ios::binary | std::ios::app);
    const std::vector<char> block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  void empty() { std::filesystem::remove(path() / "filler"); }

 private:
  TemporaryFolder root_;
  bool mounted_ = false;
};
