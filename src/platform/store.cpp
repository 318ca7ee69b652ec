#include "platform/store.h"

#include <SQLiteCpp/Database.h>

#include "engine/core/log.h"

namespace platform {

std::unique_ptr<SQLite::Database> openStore(const std::filesystem::path& file, const char* schema) {
  try {
    auto store =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (store->execAndGet("PRAGMA quick_check").getString() != "ok") throw engine::Error("it is damaged");
    // With a write-ahead log a commit does not wait for the disk, and a crash still cannot tear it.
    store->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    store->exec(schema);
    return store;
  } catch (const std::exception& failure) {
    throw engine::Error("cannot use {}: {}. Restore it, or move it away to start afresh", file.string(),
                        failure.what());
  }
}

}  // namespace platform
