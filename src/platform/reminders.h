#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace SQLite {
class Database;
}

namespace platform {

struct Reminder {
  Instant due;
  std::string title;
  std::string message;
  std::string data;  // for the game, when this reminder brings the player back
};

// The schedule of reminders for an absent player. Nothing is shown while the game is away: coming back
// after one fell due counts as having been brought back by it. Every change is saved at once.
class Reminders {
 public:
  explicit Reminders(const std::filesystem::path& file);
  ~Reminders();

  void schedule(const Reminder& reminder);
  void cancelAll();
  std::vector<Reminder> pending() const;  // soonest first

  // The last reminder to have fallen due, if any. It and those before it leave the schedule.
  std::optional<Reminder> takeDue(Instant now);

 private:
  std::unique_ptr<SQLite::Database> store_;
};

}  // namespace platform
