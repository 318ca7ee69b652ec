#include "engine/resources/resources.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/database_setup.h"
#include "game/shell/saved_files.h"
#include "platform/device.h"
#include "platform/store.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSeedTables[] = {"levelInfo", "levelPowers", "goalInfo"};
constexpr std::string_view kLogSuffix = "-wal";  // SQLite keeps a file's latest changes beside it
constexpr std::string_view kDraftSuffix = ".new";

fs::path withSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

// The file gets its name only once it is whole, so an interrupted launch never leaves half of one.
void createFile(const fs::path& file, const std::function<void(const fs::path&)>& write) {
  const fs::path draft = withSuffix(file, kDraftSuffix);
  fs::remove(draft);
  fs::remove(withSuffix(draft, kLogSuffix));
  write(draft);
  fs::rename(draft, file);
}

void copyUnlessPresent(const fs::path& source) {
  const fs::path copy = platform::device().dataFolder().path() / source.filename();
  if (fs::exists(copy)) return;
  createFile(copy, [&](const fs::path& draft) { fs::copy_file(source, draft); });
  logInfo(fmt::format("Took over {}", source.string()));
}

// The database comes last: its presence says that all is done.
void takeOverFolder(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != kDatabaseFile) copyUnlessPresent(entry.path());
  }
  copyUnlessPresent(folder / kDatabaseFile);
}

void writeSeed(const fs::path& file) {
  try {
    Database seed(file);
    seed.transaction([&] { seed.executeScript(resources::read("newData")); });
    for (const char* table : kSeedTables) {
      if (seed.query(fmt::format("SELECT 1 FROM {} LIMIT 1", table)).empty())
        throw Error("{} is empty", table);
    }
    // Closing would do this too, but without a word if the disk is full.
    seed.executeScript("PRAGMA wal_checkpoint");
  } catch (const Error& failure) {
    throw Error("cannot build the database from the seed \"newData\": {}", failure.what());
  }
}

void install(const fs::path& file) {
  // The log of a database that was moved away would be played into the new one.
  const std::string log = withSuffix(kDatabaseFile, kLogSuffix);
  if (saved::exists(log)) saved::setAside(log);

  for (const fs::path& folder : platform::device().settings().legacyFolders) {
    std::error_code unreadable;
    if (fs::exists(folder / kDatabaseFile, unreadable)) return takeOverFolder(folder);
  }
  createFile(file, writeSeed);
}

}  // namespace

void installDatabase() {
  guarded([file = saved::pathOf(kDatabaseFile)] {
    if (!fs::exists(file)) install(file);
  });
}

void openDatabase() {
  closeDatabase();
  const fs::path file = saved::pathOf(kDatabaseFile);
  logInfo(fmt::format("Data folder: {}", file.parent_path().string()));
  // SQLite would take a missing file for a new database, and write to it.
  if (!fs::exists(file)) throw Error("{} could not be installed", file.string());
  std::unique_ptr<Database> opened;
  try {
    if (fs::is_empty(file)) throw platform::DamagedStore(file, "it is empty");
    opened = std::make_unique<Database>(file);
  } catch (const platform::DamagedStore& failure) {
    const fs::path aside = platform::setAsideStore(file);
    createFile(file, writeSeed);
    logInfo(fmt::format("Set aside {} as {}, since {}: built a new one from the seed",
                        file.filename().string(), aside.filename().string(), failure.reason));
    opened = std::make_unique<Database>(file);
  }
  s_mainCamera::dbcon = std::move(opened);
  repairDatabase();
}

void closeDatabase() { s_mainCamera::dbcon.reset(); }

}  // namespace game
