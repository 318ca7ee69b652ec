#include "platform/store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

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

bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

std::unique_ptr<SQLite::Database> openStore(const std::filesystem::path& file, const char* schema) {
  const auto fail = [&](std::string_view why) {
    return engine::Error("cannot use {}: {}. Restore it, or move it away to start afresh", file.string(),
                         why);
  };
  const auto damaged = [&](std::string_view why) { return DamagedStore(file, why); };
  try {
    auto store =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (store->execAndGet("PRAGMA quick_check").getString() != "ok") throw damaged("it is damaged");
    // With a write-ahead log a commit does not wait for the disk, and a crash still cannot tear it.
    store->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    store->exec(schema);
    if (!hasSchemaTables(*store, schema)) throw damaged("its tables are not this game's");
    return store;
  } catch (const DamagedStore&) {
    throw;
  } catch (const SQLite::Exception& failure) {
    if (isDamage(failure.getErrorCode())) throw damaged(failure.what());
    throw fail(failure.what());
  } catch (const std::exception& failure) {
    throw fail(failure.what());
  }
}

std::filesystem::path setAsideStore(const std::filesystem::path& file) {
  std::filesystem::path aside = file.string() + ".damaged";
  for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  rename(file, aside);
  // Its log belongs to it, and would otherwise be played into the new file.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path log = file.string() + suffix;
    if (exists(log)) rename(log, aside.string() + suffix);
  }
  return aside;
}

}  // namespace platform
