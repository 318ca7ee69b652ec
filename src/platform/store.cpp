#include "platform/store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace platform {
namespace {

std::vector<std::string> queryColumn(SQLite::Database& store, const char* query,
                                     const std::string& argument = {}) {
  SQLite::Statement statement(store, query);
  if (statement.getBindParameterCount() > 0) statement.bind(1, argument);
  std::vector<std::string> values;
  while (statement.executeStep()) values.push_back(statement.getColumn(0).getString());
  return values;
}

// Whether each table that the schema makes has, in the file, the columns that the schema gives it. A table
// of the same name from elsewhere would otherwise fail at its first use.
bool hasSchemaTables(SQLite::Database& store, const char* schema) {
  SQLite::Database model(":memory:", SQLite::OPEN_READWRITE);
  model.exec(schema);
  constexpr const char* kTables = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";
  constexpr const char* kColumns = "SELECT name FROM pragma_table_info(?) ORDER BY cid";
  for (const std::string& table : queryColumn(model, kTables)) {
    if (queryColumn(store, kColumns, table) != queryColumn(model, kColumns, table)) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SQLite::Database> openStore(const std::filesystem::path& file, const char* schema) {
  try {
    auto store =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (store->execAndGet("PRAGMA quick_check").getString() != "ok") throw engine::Error("it is damaged");
    // With a write-ahead log a commit does not wait for the disk, and a crash still cannot tear it.
    store->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    store->exec(schema);
    if (!hasSchemaTables(*store, schema)) throw engine::Error("its tables are not this game's");
    return store;
  } catch (const std::exception& failure) {
    throw engine::Error("cannot use {}: {}. Restore it, or move it away to start afresh", file.string(),
                        failure.what());
  }
}

}  // namespace platform
