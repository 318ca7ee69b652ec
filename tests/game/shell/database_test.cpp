/*
 * Checks how the database file is installed, opened and written, and how the lists the game works
 * with are filled from it and from the price file. The first group works on the file: binding,
 * transactions, damaged seeds, leftover logs and older folders. The second opens the seed, changes
 * rows and calls the loading functions, then reads the static lists of s_mainCamera. Opening again
 * keeps a file that exists, so tests that need a new one remove it first.
 */
#include "support/database_test.h"

#include <sstream>

#include "game/shell/app_hub.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Inserting into a temporary stream returns that stream with its own type since C++20, which is
// why str can be called on the result.
std::string contentOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

class DatabaseFile : public DatabaseTest {
 protected:
  // Built from data_, which belongs to the base class and therefore exists before this member.
  const fs::path file_ = data_.path() / kDatabaseFile;
};

TEST_F(DatabaseFile, ValuesAreBoundAndComeBackWhole) {
  openSeed();
  // Pasted into the statement, this text would end the string and drop a table; as a bound value
  // it must come back unchanged.
  const std::string text = "'); DROP TABLE levelInfo; --";
  EXPECT_EQ(
      database().execute("UPDATE goalInfo SET name = ?, dateCompleted = ? WHERE id = 1", {text, "05032027"}),
      1);
  EXPECT_EQ(rows("SELECT name, dateCompleted FROM goalInfo WHERE id = 1"), text + "|05032027");
  // The result is the number of rows changed, so an id that matches nothing gives 0 and is no
  // error.
  EXPECT_EQ(database().execute("UPDATE goalInfo SET status = 1 WHERE id = -1"), 0);
  // 2 to the power of 40 does not fit in 32 bits, so a narrowed value would show.
  EXPECT_EQ(database().queryValue("SELECT ?", {int64_t{1} << 40}).asInt64(), int64_t{1} << 40);
  EXPECT_EQ(database().queryValue("SELECT ?", {2.5}).asFloat(), 2.5f);
  EXPECT_TRUE(database().queryValue("SELECT 1 WHERE 0").isNull());
  // One value for two placeholders must throw, not leave the second one null.
  EXPECT_THROW(database().query("SELECT ?, ?", {1}), Error);
}

TEST_F(DatabaseFile, AFailedTransactionIsUndoneAndLaterWritesAreKept) {
  openSeed();
  // The first statement succeeds and the second names a table that does not exist, so there is a
  // deletion to undo.
  const auto failHalfway = [] {
    database().execute("DELETE FROM levelInfo");
    database().execute("DELETE FROM nowhere");
  };
  EXPECT_THROW(database().transaction(failHalfway), Error);
  // If the failed transaction were still open, this write would be lost when the file is opened
  // again below.
  database().execute("UPDATE levelInfo SET totalStar = 2 WHERE id = 1");
  openSeed();
  EXPECT_EQ(rows("SELECT count(*), sum(totalStar) FROM levelInfo"), "140|2");
}

TEST_F(DatabaseFile, ACutOffSeedIsNeverInstalled) {
  const std::string seed = resources::read("newData");
  // The cuts leave nothing, half of the text, and all that stands before the first row of
  // goalInfo. The last ends where a statement begins, so it has to be noticed by what is absent.
  for (const std::size_t length : {std::size_t{0}, seed.size() / 2, seed.find("INSERT INTO goalInfo")}) {
    addResource("newData.sql", seed.substr(0, length));
    installDatabase();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("the seed \"newData\""))) << length;
    EXPECT_THAT(openDatabase, ThrowsMessage<Error>(HasSubstr("could not be installed")));
    EXPECT_FALSE(fs::exists(file_));
  }
  addResource("newData.sql", seed);
  // A leftover of this name holds no database, and it must neither be used nor stop a good seed
  // from being installed.
  data_.write("newData.db.new", "what an interrupted launch left");
  openSeed();
  EXPECT_EQ(rows("SELECT id FROM levelInfo WHERE status = 1"), "1");
}

TEST_F(DatabaseFile, TheLogOfAFileMovedAwayDoesNotReachTheNewOne) {
  openSeed();
  database().execute("UPDATE levelInfo SET status = 1");
  // Copied while the database is open, because SQLite removes the write-ahead log when the last
  // connection closes.
  const std::string log = contentOf(data_.path() / "newData.db-wal");
  closeDatabase();
  fs::remove(file_);
  data_.write("newData.db-wal", log);
  openSeed();
  // The old log opened all 140 levels of the seed. A sum of 1 shows that none of it was replayed
  // into the new file.
  EXPECT_EQ(rows("SELECT sum(status) FROM levelInfo"), "1");
}

// The first folder wins and brings its other files along, but a file already in the data folder
// stays as it is. Nothing is taken from the second folder, so other.xml must be absent.
TEST_F(DatabaseFile, TheFirstLegacyFolderWithADatabaseIsTakenOverWithoutOverwriting) {
  firstLegacy_.write("newData.db", "first");
  firstLegacy_.write("backup.xml", "old");
  firstLegacy_.write("kept.xml", "old");
  secondLegacy_.write("newData.db", "second");
  secondLegacy_.write("other.xml", "old");
  data_.write("kept.xml", "new");
  installDatabase();
  EXPECT_EQ(contentOf(file_), "first");
  EXPECT_EQ(contentOf(data_.path() / "backup.xml"), "old");
  EXPECT_EQ(contentOf(data_.path() / "kept.xml"), "new");
  EXPECT_FALSE(fs::exists(data_.path() / "other.xml"));

  // With the database gone from both places, the first folder no longer counts and the second is
  // used.
  fs::remove(file_);
  fs::remove(firstLegacy_.path() / kDatabaseFile);
  installDatabase();
  EXPECT_EQ(contentOf(file_), "second");
}

using DatabaseLists = DatabaseTest;

TEST_F(DatabaseLists, ParsStandAtTheirLevelsPlace) {
  openSeed();
  create_NewTable();
  database().executeScript(
      "UPDATE levelInfo SET levelZombies = 77 WHERE id = 160;"
      "UPDATE special_edition SET levelZombies = 88 WHERE id = 242");
  getZombieCount();
  ASSERT_EQ(s_mainCamera::mlist_zombie.size(), 160);
  ASSERT_EQ(s_mainCamera::mlist_zombieSpecialEdition.size(), 20);
  // Level 160 stands at index 159, its id less one, while the special edition starts at 241, which
  // puts 242 at index 1.
  EXPECT_EQ(s_mainCamera::mlist_zombie[159].zombieCount, 77);
  EXPECT_EQ(s_mainCamera::mlist_zombieSpecialEdition[1].zombieCount, 88);
}

TEST_F(DatabaseLists, TheFourOpenGoalsOfLowestPriorityAreActiveWithTheirSlotsProgress) {
  openSeed();
  // The seed's goals move back by 100, which lets the new ones lead. Goal 901 has the lowest
  // priority but is completed, so 903 with priority 2 comes first and 902 with 3 second.
  database().executeScript(R"(
    UPDATE goalInfo SET priority = priority + 100;
    INSERT INTO goalInfo VALUES (901, 'Done', 'a', 1, 1, 1, '', 1, 1, '', ''),
                                (902, 'Second', 'b', 1, 1, 0, '', 3, 1, '', ''),
                                (903, 'First', 'c', 2, 30, 0, 'date', 2, 50, 'title', 'ach'))");
  // Progress belongs to the slot and not to the goal's id: slot 1 gives its 7 to goal 903, and
  // slot 4 its 9 to the fourth goal.
  preferences().setInt("goalPrefs_1", 7);
  preferences().setInt("goalPrefs_4", 9);
  getNotCompletedCount();
  const auto& active = s_mainCamera::mlist_notCompletedGoals;
  ASSERT_EQ(active.size(), 4);
  EXPECT_THAT(active[0], testing::FieldsAre(903, "First", "c", 2, 30, 0, "date", 2, 50, 7, "title", "ach"));
  EXPECT_EQ(active[1].id, 902);
  EXPECT_EQ(active[3].currentValue, 9);
}

// A key that no goal carries is counted for nothing, and one that can never complete holds its slot for good.
TEST_F(DatabaseLists, TheSeedHasAGoalForEveryKeyTheShellCountsAndEachPriorityOnce) {
  openSeed();
  for (const char* key : {"coinsCollect5000", "coinsCollect10000", "coinsSpend2000", "coinsSpend10000",
                          "gemsSpend5", "gemsSpend15", "energyRefill2", "gameLoad15"}) {
    EXPECT_EQ(rows(fmt::format("SELECT count(*) FROM goalInfo WHERE shortName = '{}'", key)), "1") << key;
  }
  EXPECT_EQ(rows("SELECT count(*) FROM goalInfo WHERE shortName = 'GP_Sticky_7'"), "0");
  // Equal priorities would leave the order of the active goals open, and a goal completed in the
  // seed could never become active.
  EXPECT_EQ(rows("SELECT count(DISTINCT priority) = count(*), sum(status) FROM goalInfo"), "1|0");
}

TEST_F(DatabaseLists, PackPricesAreReadByIdUpToAFaultyEntry) {
  const Ref<Behaviour> host = make("<Object name='host'/>")->add<Behaviour>();
  // The prices are read by a coroutine, so it needs an object to run on and a few ticks to finish.
  host->start(getInappPrices());
  tick(2);
  EXPECT_EQ(s_mainCamera::mlist_inappPricesCoins.size(), 6);
  EXPECT_EQ(s_mainCamera::mlist_inappPricesGems.size(), 6);
  EXPECT_EQ(s_mainCamera::mlist_inappPricesZombies.size(), 4);

  // The ids are out of order and 3 is absent: 1 and 2 are read in order of id, and 4 is not
  // reached. The gem entry has one price where the coin entries have nine.
  addResource("InApp_prices.xml",
              fmt::format(R"(<Resources>
    <Coins><InAppCoins Id="2">{0}</InAppCoins><InAppCoins Id="4">{0}</InAppCoins><InAppCoins Id="1">{0}</InAppCoins></Coins>
    <Gems><InAppGems Id="1"><p>1</p></InAppGems></Gems></Resources>)",
                          "<p>8.5</p><p>7</p><p>6</p><p>5</p><p>4</p><p>3</p><p>2</p><p>1</p><p>9</p>"));
  host->start(getInappPrices());
  tick(2);
  // The ninth price is expected as 0, although the entry says 9.
  const auto prices = ElementsAre(8.5f, 7, 6, 5, 4, 3, 2, 1, 0);
  EXPECT_THAT(s_mainCamera::mlist_inappPricesCoins,
              ElementsAre(testing::FieldsAre(1, prices), testing::FieldsAre(2, prices)));
  // One problem is reported, for the gem entry on the third line of the text; the gap in the coin
  // ids is none.
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("InApp_prices.xml:3")));
}

}  // namespace
}  // namespace game
