/*
 * Keeps reminders in an SQLite table alone, with no copy in memory, so each call reads or writes
 * the store directly. takeDue() builds on pending() and its order.
 */
#include "platform/reminders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include "platform/store.h"

namespace platform {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS reminders (due INTEGER, title TEXT, message TEXT, data TEXT)";

// A count in Instant's own unit; pending() rebuilds the time from the same unit.
int64_t stored(Instant instant) { return instant.time_since_epoch().count(); }

}  // namespace

Reminders::Reminders(const std::filesystem::path& file) : store_(openStore(file, kSchema)) {}

Reminders::~Reminders() = default;

void Reminders::schedule(const Reminder& reminder) {
  SQLite::Statement insert(*store_, "INSERT INTO reminders VALUES (?, ?, ?, ?)");
  SQLite::bind(insert, stored(reminder.due), reminder.title, reminder.message, reminder.data);
  insert.exec();
}

void Reminders::cancelAll() { store_->exec("DELETE FROM reminders"); }

std::vector<Reminder> Reminders::pending() const {
  std::vector<Reminder> reminders;
  // Of two reminders due at once, the one added later has the higher rowid and comes last.
  SQLite::Statement rows(*store_, "SELECT due, title, message, data FROM reminders ORDER BY due, rowid");
  while (rows.executeStep()) {
    reminders.push_back({Instant(Instant::duration(rows.getColumn(0).getInt64())),
                         rows.getColumn(1).getString(), rows.getColumn(2).getString(),
                         rows.getColumn(3).getString()});
  }
  return reminders;
}

std::optional<Reminder> Reminders::takeDue(Instant now) {
  // The last match wins: with reminders due at 10, 20 and 30 and now at 20, the one for 20 is
  // returned, those for 10 and 20 are deleted, and 30 stays.
  std::optional<Reminder> last;
  for (const Reminder& reminder : pending()) {
    if (reminder.due <= now) last = reminder;
  }
  SQLite::Statement remove(*store_, "DELETE FROM reminders WHERE due <= ?");
  remove.bind(1, stored(now));
  remove.exec();
  return last;
}

}  // namespace platform
