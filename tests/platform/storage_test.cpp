/*
 * Checks what survives on disk when a store is closed and opened again: preferences, reminders and
 * the claim on a data folder. Most tests close the first object by ending a block and then read
 * through a new one, so they see the file and not memory. The rest hand over files that are
 * damaged, foreign or out of reach, and tell apart when a store is set aside and when an error is
 * thrown.
 */
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/reminders.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public testing::Test {
 protected:
  std::string content() const {
    std::ostringstream bytes;
    bytes << std::ifstream(file_, std::ios::binary).rdbuf();
    return bytes.str();
  }

  TemporaryFolder folder_;
  // Must stay below the folder, because members are initialised in the order of their declaration.
  std::filesystem::path file_ = folder_.path() / "store.db";
};

TEST_F(StorageTest, PreferencesKeepTheirKindsAndOnlyWhatWasCommitted) {
  {
    Preferences before(file_);
    before.setInt("cleared", 1);
    before.commit();
    before.clear();
    before.setInt("int", -7);
    before.setFloat("float", 2);
    before.setText("it's text", "12");
    before.setInt("erased", 1);
    before.commit();
    before.erase("erased");
    before.commit();
    // Closing the store does not commit, so this 8 is lost and -7 is read back.
    before.setInt("int", 8);
  }
  const Preferences after(file_);
  EXPECT_EQ(after.getInt("int"), -7);
  EXPECT_EQ(after.getFloat("float"), 2);
  EXPECT_EQ(after.getText("it's text"), "12");
  // A value of another kind counts as absent: neither the float 2 nor the text "12" is converted,
  // and the default 5 comes back.
  EXPECT_EQ(after.getInt("float", 5), 5);
  EXPECT_EQ(after.getInt("it's text", 5), 5);
  EXPECT_FALSE(after.has("erased"));
  EXPECT_FALSE(after.has("cleared"));
}

// Nothing of a damaged store can be read, so it is kept whole beside a new one, under a name of its own.
TEST_F(StorageTest, ADamagedStoreIsSetAsideWholeAndTheValuesStartAfresh) {
  {
    Preferences preferences(file_);
    preferences.setInt("coins", 500);
    preferences.commit();
  }
  // Read after the block has closed the store, and it must be longer than 5000 bytes for the cut
  // below to remove anything.
  const std::string sound = content();
  const std::string scribbled = sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x');
  // The three cases are a file that is no database at all, one cut short, and one whose first 4096
  // bytes are intact, header included, with the rest overwritten.
  const std::string damagedCases[] = {std::string(200, 'x'), sound.substr(0, 5000), scribbled};
  for (int number = 1; const std::string& damaged : damagedCases) {
    folder_.write("store.db", damaged);
    // The message is written while the store is being opened, so the capture has to begin before
    // that.
    testing::internal::CaptureStderr();
    Preferences preferences(file_);
    const std::string log = testing::internal::GetCapturedStderr();
    // Files set aside earlier stay in the folder, so the second and third get a number and
    // overwrite nothing.
    const std::string aside = number == 1 ? "store.db.damaged" : fmt::format("store.db.damaged{}", number);
    ++number;
    EXPECT_THAT(log, HasSubstr(fmt::format("Set aside store.db as {}", aside)));
    EXPECT_FALSE(preferences.has("coins"));
    std::ostringstream kept;
    kept << std::ifstream(folder_.path() / aside, std::ios::binary).rdbuf();
    EXPECT_TRUE(kept.str() == damaged) << aside;
  }
}

// A disk that fails is no fault of the file, which is left where it is.
TEST_F(StorageTest, AStoreThatCannotBeOpenedIsNamedAndNotSetAside) {
  const std::filesystem::path unreachable = folder_.path() / "no folder" / "store.db";
  EXPECT_THAT([&] { Preferences{unreachable}; },
              ThrowsMessage<engine::Error>(HasSubstr(unreachable.string())));
  // The failed attempt must not create the missing folder either.
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(StorageTest, AStoreWhoseTableHasOtherColumnsIsTakenForADamagedOne) {
  // The database is a temporary, closed at the end of the statement, so the store under test opens
  // a finished file.
  const auto foreign = [&](const char* table) {
    std::filesystem::remove(file_);
    SQLite::Database(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(table);
  };
  foreign("CREATE TABLE reminders (due INTEGER, title TEXT)");
  // Foreign reminders are refused with an error, whereas foreign preferences, below, are set aside
  // and replaced.
  EXPECT_THAT([&] { Reminders{file_}; }, ThrowsMessage<engine::Error>(HasSubstr(file_.string())));
  foreign("CREATE TABLE preferences (key TEXT, value, kind)");
  testing::internal::CaptureStderr();
  Preferences{file_}.setInt("fresh", 1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("its tables are not this game's"));
  EXPECT_TRUE(std::filesystem::exists(file_.string() + ".damaged"));
}

TEST_F(StorageTest, TheLastReminderDueOpensTheGameOnce) {
  const Instant left(1000h);
  {
    Reminders before(file_);
    before.schedule({.due = left + 3h, .data = "third"});
    before.schedule({.due = left + 2h, .data = "second"});
    before.schedule({.due = left + 1h, .data = "first"});
  }
  Reminders after(file_);
  EXPECT_FALSE(after.takeDue(left + 59min));
  // Two reminders are due by now, one of them at this very instant. The later is returned and both
  // are used up, which leaves the third pending.
  EXPECT_EQ(after.takeDue(left + 2h).value().data, "second");
  EXPECT_FALSE(after.takeDue(left + 2h));
  EXPECT_EQ(after.pending().size(), 1u);
  after.cancelAll();
  EXPECT_FALSE(after.takeDue(left + 9h));
}

TEST_F(StorageTest, ADataFolderServesOneCopyOfTheGameAtATime) {
  const std::filesystem::path path = folder_.path() / "not/there/yet";
  {
    const DataFolder first(path);
    // The claim holds even within one process, and it ends with the first object, as the last line
    // shows.
    EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<engine::Error>(HasSubstr("in use")));
  }
  EXPECT_NO_THROW(DataFolder{path});
}

}  // namespace
}  // namespace platform
