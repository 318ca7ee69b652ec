/*
 * Wraps one SQLite connection so that callers deal only in SqlValue, SqlRow and Error. The methods
 * execute, queryValue and hasTable go through query, which has Connection::run bind the values and
 * collect the rows, and turns SQLite's exceptions into Errors that name the file and the
 * statement. Scripts go straight to SQLite and take no values. Rows are copied out in full before
 * their statement ends, so they stay usable afterwards.
 */
#include "game/shell/database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <charconv>

#include "game/shell/app_hub.h"
#include "platform/store.h"

namespace game {

// Null until openDatabase moves a finished connection in, and again after closeDatabase.
std::unique_ptr<Database> s_mainCamera::dbcon;

namespace {

// Text is read as far as it forms a number: "12abc" gives 12, while "abc" leaves the 0. A real
// loses its fraction when a whole number is asked for, so 2.9 gives 2.
template <class Number>
Number toNumber(const std::variant<std::monostate, int64_t, double, std::string>& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<Number>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return static_cast<Number>(*real);
  Number number = 0;
  if (const auto* text = std::get_if<std::string>(&value)) {
    std::from_chars(text->data(), text->data() + text->size(), number);
  }
  return number;
}

// Goes by the type stored in this row, not the column's declared one, so a column may give
// different types from row to row.
SqlValue valueOf(const SQLite::Column& column) {
  if (column.isNull()) return {};
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  return column.getString();
}

}  // namespace

int SqlValue::asInt() const { return static_cast<int>(asInt64()); }

int64_t SqlValue::asInt64() const { return toNumber<int64_t>(value_); }

float SqlValue::asFloat() const { return toNumber<float>(value_); }

double SqlValue::asDouble() const { return toNumber<double>(value_); }

std::string SqlValue::asText() const {
  if (const auto* whole = std::get_if<int64_t>(&value_)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&value_)) return fmt::format("{:.15g}", *real);
  return isNull() ? "" : std::get<std::string>(value_);
}

struct Database::Connection {
  std::unique_ptr<SQLite::Database> sqlite;

  std::vector<SqlRow> run(std::string_view sql, const SqlRow& values) const {
    SQLite::Statement statement(*sqlite, std::string(sql));
    // This is the highest mark number, not how often marks occur: "VALUES (?1, ?1, 0, ?2, ?3)"
    // takes three values.
    if (statement.getBindParameterCount() != std::ssize(values)) {
      throw SQLite::Exception("the values do not match the marks");
    }
    for (int mark = 1; const SqlValue& value : values) bind(statement, mark++, value);

    std::vector<SqlRow> rows;
    while (statement.executeStep()) {
      SqlRow& row = rows.emplace_back();
      for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(valueOf(statement.getColumn(i)));
    }
    return rows;
  }

  // A mark left unbound is NULL.
  static void bind(SQLite::Statement& statement, int mark, const SqlValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value.value_)) statement.bind(mark, *whole);
    if (const auto* real = std::get_if<double>(&value.value_)) statement.bind(mark, *real);
    if (const auto* text = std::get_if<std::string>(&value.value_)) statement.bind(mark, *text);
  }
};

Database::Database(const std::filesystem::path& file)
    : connection_(std::make_unique<Connection>(Connection{platform::openStore(file, "")})) {}

// Defaulted here because unique_ptr can delete a Connection only where its definition is known.
Database::~Database() = default;

int Database::execute(std::string_view sql, const SqlRow& values) {
  // The running total does not move for a statement that changes no rows, such as CREATE TABLE, so
  // the result is then 0. SQLite's count for the latest change would still hold an older figure.
  const int changesBefore = connection_->sqlite->getTotalChanges();
  query(sql, values);
  return connection_->sqlite->getTotalChanges() - changesBefore;
}

// Runs every statement in the text, where query compiles only the first.
void Database::executeScript(std::string_view sql) {
  try {
    connection_->sqlite->exec(std::string(sql));
  } catch (const SQLite::Exception& failure) {
    throw Error("{}: {}", connection_->sqlite->getFilename(), failure.what());
  }
}

std::vector<SqlRow> Database::query(std::string_view sql, const SqlRow& values) {
  try {
    return connection_->run(sql, values);
  } catch (const SQLite::Exception& failure) {
    throw Error("{}: {}, in \"{}\"", connection_->sqlite->getFilename(), failure.what(), sql);
  }
}

SqlValue Database::queryValue(std::string_view sql, const SqlRow& values) {
  const std::vector<SqlRow> rows = query(sql, values);
  return rows.empty() ? SqlValue() : rows.front().front();
}

// A savepoint, since those nest.
void Database::transaction(const std::function<void()>& work) {
  // Nested calls share this name. SQLite picks the innermost match, so an inner call ends only its
  // own savepoint, and the outermost RELEASE commits.
  executeScript("SAVEPOINT work");
  try {
    work();
    executeScript("RELEASE work");
  } catch (...) {
    // After some failures, such as a full disk, SQLite has rolled back already.
    connection_->sqlite->tryExec("ROLLBACK TO work; RELEASE work");
    // tryExec returns an error code instead of throwing, so the exception that goes on is the one
    // that stopped the work.
    throw;
  }
}

bool Database::hasTable(const std::string& table) {
  return !query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table})
              .empty();
}

Database& database() {
  if (!s_mainCamera::dbcon) throw Error("the database is not open");
  return *s_mainCamera::dbcon;
}

}  // namespace game
