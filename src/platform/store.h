#pragma once

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace platform {

// Opens an SQLite file of the device's own, creating it if need be, and runs `schema` on it.
// Raises an Error naming a damaged file, which is left as it is.
std::unique_ptr<SQLite::Database> openStore(const std::filesystem::path& file, const char* schema);

}  // namespace platform
