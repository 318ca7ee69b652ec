#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"

namespace platform {

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code failure;
  create_directories(path_, failure);
  if (!failure && access(path_.c_str(), W_OK | X_OK) == 0) {
    descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (descriptor_ < 0) {
    if (!failure) failure.assign(errno, std::generic_category());
    throw engine::Error("cannot write to the data folder {}: {}. Choose another with --data-dir",
                        path_.string(), failure.message());
  }

  // Locking the folder itself leaves no stale file after a crash. A file system without locks is tolerated.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw engine::Error("the data folder {} is in use. Close the other copy of the game first",
                        path_.string());
  }
}

DataFolder::~DataFolder() { close(descriptor_); }

}  // namespace platform
