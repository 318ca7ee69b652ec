#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

#include "engine/core/log.h"

namespace platform {

// The file's content cannot be used, as against a disk or folder that fails.
class DamagedStore : public engine::Error {
 public:
  DamagedStore(const std::filesystem::path& file, std::string_view why)
      : Error("cannot use {}: {}. Restore it, or move it away to start afresh", file.string(), why),
        reason(why) {}

  std::string reason;
};

// Opens an SQLite file of the device's own, creating it if need be, and runs `schema` on it.
// Raises an Error naming a file that cannot be opened, a DamagedStore if its content is at fault; either way
// the file is left as it is.
std::unique_ptr<SQLite::Database> openStore(const std::filesystem::path& file, const char* schema);

// Renames a damaged store, and its log, to FILE.damaged (or .damaged2 and on) beside it. Returns the new
// name.
std::filesystem::path setAsideStore(const std::filesystem::path& file);

}  // namespace platform
