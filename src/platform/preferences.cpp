/*
 * Reads the whole store into a map at construction, answers reads from the map, and notes the keys
 * that change until commit() writes them in one transaction. A noted key with no value in the map
 * stands for a deletion, so values_ and changedKeys_ must be updated together.
 */
#include "platform/preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <utility>

#include "engine/core/log.h"
#include "platform/store.h"

namespace platform {
namespace {

// The value column has no type, so that each row keeps the kind it was given.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";

// The stored kind picks the variant's kind, and the typed getters depend on it: getFloat() gives
// its fallback for an integer 2. Whatever is no number is read as text.
Preferences::Value valueOf(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt();
  if (column.isFloat()) return static_cast<float>(column.getDouble());
  return column.getString();
}

// Nothing can be read from a damaged file, so it is kept aside for the player and the values start afresh.
std::unique_ptr<SQLite::Database> openOrSetAside(const std::filesystem::path& file) {
  try {
    return openStore(file, kSchema);
  } catch (const DamagedStore& failure) {
    const std::filesystem::path aside = setAsideStore(file);
    engine::logInfo(fmt::format("Set aside {} as {}, since {}: the preferences start afresh",
                                file.filename().string(), aside.filename().string(), failure.reason));
    return openStore(file, kSchema);
  }
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) : store_(openOrSetAside(file)) {
  SQLite::Statement rows(*store_, "SELECT key, value FROM preferences");
  while (rows.executeStep()) values_.emplace(rows.getColumn(0).getString(), valueOf(rows.getColumn(1)));
}

Preferences::~Preferences() = default;

const Preferences::Value* Preferences::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int Preferences::getInt(std::string_view key, int fallback) const {
  // get_if() gives null both for a null pointer and for another kind, so one test covers a missing
  // key and a mismatch.
  const int* value = std::get_if<int>(find(key));
  return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(find(key));
  return value ? *value : fallback;
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::set(std::string_view key, Value value) {
  // Equal values leave nothing to save. An int 1 and a float 1 differ in kind, so that is a
  // change.
  if (const Value* old = find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changedKeys_.emplace(key);
}

void Preferences::erase(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void Preferences::clear() {
  // The keys are noted before the map is emptied, or their rows would stay in the store.
  for (const auto& [key, value] : values_) changedKeys_.insert(key);
  values_.clear();
}

void Preferences::commit() {
  if (changedKeys_.empty()) return;
  try {
    writeChanges();
    // Reached only if the transaction went through; after an exception the keys stay for another
    // try.
    changedKeys_.clear();
    failing_ = false;
  } catch (const SQLite::Exception& failure) {
    // exchange() gives the former flag, so only the first failure in a row is logged.
    if (std::exchange(failing_, true)) return;
    engine::logError(fmt::format("cannot save to {}: {}", store_->getFilename(), failure.what()));
  }
}

void Preferences::writeChanges() {
  // Rolls back in its destructor if an exception prevents commit().
  SQLite::Transaction transaction(*store_);
  SQLite::Statement write(*store_, "REPLACE INTO preferences VALUES (?, ?)");
  SQLite::Statement remove(*store_, "DELETE FROM preferences WHERE key = ?");
  for (const std::string& key : changedKeys_) {
    const Value* value = find(key);
    SQLite::Statement& statement = value ? write : remove;
    statement.bind(1, key);
    if (value) std::visit([&](const auto& content) { statement.bind(2, content); }, *value);
    statement.exec();
    // SQLite refuses new bindings on a statement that has run and was not reset.
    statement.reset();
  }
  transaction.commit();
}

}  // namespace platform
