#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Database;
}

namespace platform {

// Small values that outlive the process. They are kept in memory, and saved by commit() alone.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  // Raises an Error naming a damaged file, which is left as it is.
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  // A key that holds another kind of value gives the fallback, like a missing one.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getText(std::string_view key, std::string_view fallback = "") const;
  const Value* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void erase(std::string_view key);
  void clear();

  // Saves all changes or none; the session does so after every tick. A failure is logged once, and the
  // changes wait for the next commit.
  void commit();
  // Whether the last commit failed, as on a full disk.
  bool savingFails() const { return failing_; }

 private:
  void set(std::string_view key, Value value);
  void writeChanges();

  std::unique_ptr<SQLite::Database> store_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> changedKeys_;
  bool failing_ = false;
};

}  // namespace platform
