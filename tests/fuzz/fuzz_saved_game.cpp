// The game's database and preference store as a player might leave them, hand-edited or torn, and a launch
// to the lab map on them. The bytes choose the damage, over a save that a real launch left. The launch must
// log no problem, and progress and balances that were not damaged must come through it.

#include <SQLiteCpp/SQLiteCpp.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <pthread.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "platform/installation.h"
#include "playtest/runner.h"

namespace {

namespace fs = std::filesystem;

// The game runs in a child process, since it keeps state in statics; its coverage is brought back by hand.
extern "C" {
__attribute__((weak)) extern uint8_t __start___sancov_cntrs[];
__attribute__((weak)) extern uint8_t __stop___sancov_cntrs[];
}

struct Coverage {
  pid_t parent = getpid();
  std::size_t size = static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
  uint8_t* shared = size ? static_cast<uint8_t*>(
                               mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                         : nullptr;

  void begin() const {
    if (shared) std::fill_n(shared, size, 0);
  }
  void collect() const {
    for (std::size_t i = 0; shared && i < size; ++i) __start___sancov_cntrs[i] |= shared[i];
  }
};

Coverage& coverage() {
  static Coverage* const instance = new Coverage;
  return *instance;
}

// The child ends by exit(), which the fuzzer would take for a fault of its own: it is told that the
// process is ending already. A sanitizer's report still fails the child, and so the run.
void quietenFuzzerInChild() { __sanitizer_acquire_crash_state(); }

void handCoverageBack() {
  const Coverage& self = coverage();
  if (getpid() != self.parent && self.shared) std::copy_n(__start___sancov_cntrs, self.size, self.shared);
}

bool play(const std::string& text, const fs::path& folder) {
  std::istringstream source(text);
  const playtest::Script script = playtest::parseScript(source, "fuzz");
  playtest::RunOptions options;
  options.dataFolder = folder;
  return playtest::runScript(script, options);
}

const fs::path& root() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("fuzz-saved-game-" + std::to_string(getpid()));
    fs::remove_all(made);
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

// Saves a real launch left: a new player's, one midway, one who has won everything.
const std::vector<fs::path>& saves() {
  static const std::vector<fs::path> made = [] {
    std::vector<fs::path> folders;
    for (const int level : {1, 60, 161}) {
      const fs::path folder = root() / ("save-" + std::to_string(level));
      fs::create_directories(folder);
      if (!play(fmt::format("progress {}\npref NewGDPRPrivacy int 1\nlaunch\nwait for map\nquit", level),
                folder))
        std::abort();
      folders.push_back(folder);
    }
    return folders;
  }();
  return made;
}

constexpr const char* kWords[] = {"", "abc", "12abc", " 7", "1e999", "-0", "NaN", "true", "0x10", "\xff\xfe"};

// An odd value of any kind, to bind.
void bindOdd(SQLite::Statement& statement, int mark, FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0: statement.bind(mark); break;
    case 1: statement.bind(mark, input.PickValueInArray(kWords)); break;
    case 2: statement.bind(mark, -input.ConsumeIntegralInRange<int64_t>(1, 1000)); break;
    case 3:
      statement.bind(mark, input.PickValueInArray<int64_t>(
                               {std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(),
                                std::numeric_limits<int64_t>::min(), int64_t{1} << 32}));
      break;
    case 4:
      statement.bind(
          mark, input.PickValueInArray({std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(), 1e300, -1e300, 0.5, -0.5}));
      break;
    case 5: statement.bind(mark, input.ConsumeIntegralInRange<int64_t>(-3, 300)); break;
    case 6: statement.bind(mark, input.ConsumeRandomLengthString(16)); break;
    default: statement.bind(mark, input.ConsumeFloatingPoint<double>()); break;
  }
}

std::vector<std::string> column(SQLite::Database& store, const std::string& query,
                                const std::string& argument = {}) {
  std::vector<std::string> values;
  SQLite::Statement statement(store, query);
  if (statement.getBindParameterCount() > 0) statement.bind(1, argument);
  while (statement.executeStep()) values.push_back(statement.getColumn(0).getString());
  return values;
}

template <class List>
std::string pick(const List& list, FuzzedDataProvider& input) {
  if (list.empty()) return {};
  return list[input.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// What was damaged, so that the rest can be asked for after the launch.
struct Damage {
  std::set<std::string> tables;  // of the database, any change at all
  std::set<std::string> keys;    // of the preferences
  bool databaseTorn = false;
  bool preferencesTorn = false;  // or lost as a whole
};

void damageDatabase(SQLite::Database& store, FuzzedDataProvider& input, Damage& damage) {
  const std::vector<std::string> tables =
      column(store, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
  const std::string table = pick(tables, input);
  if (table.empty()) return;
  const std::vector<std::string> columns = column(store, "SELECT name FROM pragma_table_info(?)", table);
  const std::vector<std::string> rows = column(store, "SELECT rowid FROM " + quoted(table));
  damage.tables.insert(table);
  switch (input.ConsumeIntegralInRange(0, 6)) {
    case 0:
    case 1: {  // an odd value in one cell
      SQLite::Statement update(
          store, "UPDATE " + quoted(table) + " SET " + quoted(pick(columns, input)) + " = ? WHERE rowid = ?");
      bindOdd(update, 1, input);
      update.bind(2, pick(rows, input));
      update.exec();
      break;
    }
    case 2: store.exec("DELETE FROM " + quoted(table) + " WHERE rowid = " + pick(rows, input)); break;
    case 3: store.exec("DELETE FROM " + quoted(table)); break;
    case 4: store.exec("DROP TABLE " + quoted(table)); break;
    case 5:
      store.exec("ALTER TABLE " + quoted(table) + " DROP COLUMN " + quoted(pick(columns, input)));
      break;
    default: {  // a row of odd values, or a table of the player's own
      if (input.ConsumeBool()) {
        store.exec("CREATE TABLE IF NOT EXISTS notes (a, b)");
        store.exec("INSERT INTO notes VALUES ('x', 1)");
        break;
      }
      std::string marks;
      for (std::size_t i = 0; i < columns.size(); ++i) marks += i ? ", ?" : "?";
      SQLite::Statement insert(store, "INSERT INTO " + quoted(table) + " VALUES (" + marks + ")");
      for (int mark = 1; mark <= static_cast<int>(columns.size()); ++mark) bindOdd(insert, mark, input);
      insert.exec();
      break;
    }
  }
}

void damagePreferences(SQLite::Database& store, FuzzedDataProvider& input, Damage& damage) {
  std::vector<std::string> keys = column(store, "SELECT key FROM preferences");
  keys.push_back("a key of no one's");
  // Consent has a screen of its own, which only a store that is lost as a whole brings back.
  std::erase(keys, "NewGDPRPrivacy");
  const std::string key = pick(keys, input);
  damage.keys.insert(key);
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: {
      SQLite::Statement erase(store, "DELETE FROM preferences WHERE key = ?");
      erase.bind(1, key);
      erase.exec();
      break;
    }
    case 1:
      store.exec("DROP TABLE preferences");
      damage.preferencesTorn = true;
      break;
    default: {
      SQLite::Statement write(store, "REPLACE INTO preferences VALUES (?, ?)");
      write.bind(1, key);
      bindOdd(write, 2, input);
      write.exec();
      break;
    }
  }
}

void tear(const fs::path& file, FuzzedDataProvider& input) {
  const auto size = fs::file_size(file);
  fs::resize_file(file, input.ConsumeIntegralInRange<uintmax_t>(0, size ? size - 1 : 0));
}

// What a launch must keep, unless it was damaged: no level's result and no kept balance may fall.
struct Progress {
  std::map<std::string, double> values;  // level results by table, id and column; preferences by key

  static Progress of(const fs::path& folder, const Damage& damage) {
    Progress progress;
    try {
      SQLite::Database data((folder / "newData.db").string(), SQLite::OPEN_READONLY);
      for (const char* table : {"levelInfo", "special_edition"}) {
        if (damage.databaseTorn || damage.tables.contains(table)) continue;
        SQLite::Statement rows(data, fmt::format("SELECT id, status, totalStar, levelScore FROM {}", table));
        while (rows.executeStep()) {
          for (int i = 1; i < 4; ++i) {
            progress.values[fmt::format("{} {} {}", table, rows.getColumn(0).getString(), i)] =
                rows.getColumn(i).getDouble();
          }
        }
      }
    } catch (const SQLite::Exception&) {
    }
    try {
      static const std::set<std::string> kKept = {"TotalCoins",       "TotalGems",           "ZombiePack",
                                                  "DoneInapp",        "last_unlocked_level", "NewGDPRPrivacy",
                                                  "TotalKilledZombie"};
      SQLite::Database preferences((folder / "preferences.db").string(), SQLite::OPEN_READONLY);
      SQLite::Statement rows(preferences, "SELECT key, value FROM preferences");
      while (rows.executeStep()) {
        const std::string key = rows.getColumn(0).getString();
        const SQLite::Column value = rows.getColumn(1);
        if (damage.preferencesTorn || damage.keys.contains(key) || !kKept.contains(key)) continue;
        if (value.isInteger() || value.isFloat()) progress.values["pref " + key] = value.getDouble();
      }
    } catch (const SQLite::Exception&) {
    }
    return progress;
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::silenceInfoLog();
  platform::mountShippedResources();
  coverage();
  std::atexit(handCoverageBack);
  pthread_atfork(nullptr, nullptr, quietenFuzzerInChild);
  saves();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const fs::path folder = root() / "play";
  fs::remove_all(folder);
  fs::copy(pick(saves(), input), folder);

  Damage damage;
  const fs::path databaseFile = folder / "newData.db";
  const fs::path preferencesFile = folder / "preferences.db";
  {
    SQLite::Database database(databaseFile.string(), SQLite::OPEN_READWRITE);
    SQLite::Database preferences(preferencesFile.string(), SQLite::OPEN_READWRITE);
    for (int step = 0; step < 12 && input.remaining_bytes() > 0; ++step) {
      try {
        if (input.ConsumeBool())
          damageDatabase(database, input, damage);
        else
          damagePreferences(preferences, input, damage);
      } catch (const SQLite::Exception&) {
        // A change that SQLite refuses, such as dropping a key column, is not one a player could make.
      }
    }
  }
  if (input.ConsumeIntegralInRange(0, 15) == 15) {
    damage.databaseTorn = true;
    tear(databaseFile, input);
  }
  if (input.ConsumeIntegralInRange(0, 15) == 15) {
    damage.preferencesTorn = true;
    tear(preferencesFile, input);
  }
  const Progress before = Progress::of(folder, damage);

  coverage().begin();
  // What the damage leaves may well be announced at the launch, such as a lab that is open now.
  const bool played = play(fmt::format("launch\n{}wait 10\nleave to map\nexpect running\nquit",
                                       damage.preferencesTorn ? "wait for btn_Accept\ntap btn_Accept\n" : ""),
                           folder);
  coverage().collect();
  if (!played) std::abort();

  const Progress after = Progress::of(folder, {});
  for (const auto& [what, value] : before.values) {
    const auto kept = after.values.find(what);
    if (kept == after.values.end() || !(kept->second >= value)) {
      fmt::print(stderr, "lost {}: it was {}, and is {}\n", what, value,
                 kept == after.values.end() ? "gone" : fmt::format("{}", kept->second));
      std::abort();
    }
  }
  return 0;
}
