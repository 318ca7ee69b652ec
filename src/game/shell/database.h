#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {

// One value going into or coming out of a statement. It converts as SQLite would; NULL is 0 or empty.
class SqlValue {
 public:
  SqlValue() = default;
  SqlValue(int number) : value_(int64_t{number}) {}
  SqlValue(int64_t number) : value_(number) {}
  SqlValue(double number) : value_(number) {}
  SqlValue(std::string text) : value_(std::move(text)) {}
  SqlValue(const char* text) : value_(text) {}

  int asInt() const;
  int64_t asInt64() const;
  float asFloat() const;
  double asDouble() const;
  std::string asText() const;
  bool isNull() const { return value_.index() == 0; }

 private:
  friend class Database;
  std::variant<std::monostate, int64_t, double, std::string> value_;
};

using SqlRow = std::vector<SqlValue>;

// A connection to an SQLite file. Values are always bound, to the "?" marks. A failure raises an Error.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();

  // Returns how many rows changed.
  int execute(std::string_view sql, const SqlRow& values = {});
  void executeScript(std::string_view sql);
  std::vector<SqlRow> query(std::string_view sql, const SqlRow& values = {});
  // The first column of the first row, or NULL.
  SqlValue queryValue(std::string_view sql, const SqlRow& values = {});
  // All of `work`, or none of it if it raises.
  void transaction(const std::function<void()>& work);

  bool hasTable(const std::string& table);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

// The game's one open database, s_mainCamera::dbcon. Raises an Error while there is none.
Database& database();

}  // namespace game
