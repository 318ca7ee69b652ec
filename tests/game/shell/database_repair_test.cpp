/*
 * Damages a played-in database file in many ways and checks that the next launch repairs it, or
 * sets it aside when it cannot be read at all. A case builds a fresh file, harms it while the game
 * has it closed, runs the launch's database part and then compares the log and the contents. The
 * file must be closed between these steps, since the damage is done from outside the game's own
 * connection.
 */
#include <sstream>

#include "support/database_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class DatabaseRepair : public DatabaseTest {
 protected:
  // A played-in file: the migrations done, a few results, a counted shop visit.
  void playedIn() {
    // Without the old file openSeed builds a new one, so no case inherits the damage of the one
    // before.
    fs::remove(data_.path() / kDatabaseFile);
    openSeed();
    create_NewTable();
    database().executeScript(
        "UPDATE levelInfo SET totalStar = 2, levelScore = 900, status = 1 WHERE id BETWEEN 1 AND 5;"
        "UPDATE user_Category SET shopVisit = 4");
    closeDatabase();
  }

  // The next launch's part, with what it logged.
  std::string launch() {
    // Capturing starts before the file is opened, so the messages of both the opening and the
    // migrations are returned.
    testing::internal::CaptureStderr();
    openDatabase();
    create_NewTable();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(DatabaseRepair, AHandEditedFileIsMendedAndKeepsWhatCanBeRead) {
  // Five levels with 2 stars and a score of 900 make 10 and 4500.
  constexpr std::string_view kResults = "SELECT sum(totalStar), sum(levelScore) FROM levelInfo WHERE id <= 5";
  // Values are mended as gently as they allow: the text 'lots' becomes 0, 9 stars become the
  // highest allowed 3, a score of -40 becomes 0 and an infinite time becomes 1000000000. Expected
  // results join columns with a bar and rows with a space, so "0|3" is one row and "0 3" is two.
  const struct {
    const char* damage;
    const char* check;
    const char* expected;
    const char* logged;
  } cases[] = {
      {"DROP TABLE goalInfo", "SELECT count(*) FROM goalInfo", "65",
       "Rebuilt the table goalInfo from the seed, since it was missing"},
      {"ALTER TABLE levelInfo DROP COLUMN totalRetry",
       "SELECT totalRetry, levelZombies FROM levelInfo WHERE id = 60", "0|3",
       "Rebuilt the table levelInfo, which had no column \"totalRetry\", keeping the values it had"},
      {"ALTER TABLE goalInfo DROP COLUMN goalLimit", "SELECT goalLimit, name FROM goalInfo WHERE id = 1",
       "25|Kill 25 Zombies", "which had no column \"goalLimit\""},
      {"DELETE FROM levelInfo WHERE id IN (7, 8, 9)", "SELECT count(*) FROM levelInfo WHERE id <= 140", "140",
       "Restored 3 rows of the table levelInfo from the seed"},
      {"DELETE FROM levelInfo WHERE id > 150; DELETE FROM special_edition WHERE id = 245",
       "SELECT count(*) FROM levelInfo UNION ALL SELECT count(*) FROM special_edition", "160 20",
       "Restored 10 levels of the table levelInfo"},
      {"UPDATE levelInfo SET totalStar = 'lots' WHERE id = 20; UPDATE levelInfo SET totalStar = 9 WHERE id = "
       "21",
       "SELECT totalStar FROM levelInfo WHERE id IN (20, 21) ORDER BY id", "0 3",
       "Repaired 2 values of levelInfo.totalStar, which must be numbers from 0 to 3"},
      {"UPDATE levelInfo SET levelZombies = 'x', levelScore = -40, levelTime = 1e999 WHERE id = 60",
       "SELECT levelZombies, levelScore, levelTime FROM levelInfo WHERE id = 60", "3|0|1000000000",
       "Repaired a value of levelInfo.levelZombies"},
      {"UPDATE special_edition SET levelNo = 3 WHERE id = 250",
       "SELECT levelNo FROM special_edition WHERE id = 250", "250", "Repaired 1 of special_edition.levelNo"},
      {"UPDATE user_Category SET loyal = -2, purchased_Count = 'many'",
       "SELECT loyal, purchased_Count, shopVisit FROM user_Category", "0|0|4",
       "Repaired a value of user_Category.loyal"},
      {"UPDATE user_Category SET CoinsShop_Count = 6; ALTER TABLE user_Category DROP COLUMN category_id",
       "SELECT category_id, shopVisit, CoinsShop_Count FROM user_Category", "0|4|6",
       "Rebuilt the table user_Category, which had no column \"category_id\""},
      {"DELETE FROM user_Category; DROP TABLE inapp_history",
       "SELECT count(*) FROM user_Category UNION ALL SELECT count(*) FROM pragma_table_info('inapp_history')",
       "1 7", ""},
      {"UPDATE levelPowers SET price = -5 WHERE id = 1; CREATE TABLE notes (a); INSERT INTO notes VALUES "
       "('mine')",
       "SELECT price FROM levelPowers WHERE id = 1 UNION ALL SELECT a FROM notes", "0 mine",
       "Repaired a value of levelPowers.price"},
  };
  for (const auto& [damage, check, expected, logged] : cases) {
    playedIn();
    {
      // A connection of its own, closed at the end of this block, so that the launch finds the
      // damage written and the file free.
      Database file(data_.path() / kDatabaseFile);
      file.executeScript(damage);
    }
    const std::string log = launch();
    // An empty text is found in any log, so the case that gives none is judged by its contents
    // alone.
    EXPECT_THAT(log, HasSubstr(logged)) << damage;
    EXPECT_EQ(rows(check), expected) << damage;
    // Results stand unless the damage was to them.
    EXPECT_EQ(rows(kResults), "10|4500") << damage;
    closeDatabase();
  }
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

// Read in binary mode, so that the bytes compare exactly. A file that cannot be opened gives an
// empty string.
std::string contentOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

// Nothing can be read from it, so it is kept whole for the player, and the game starts on a new one.
TEST_F(DatabaseRepair, AFileThatCannotBeReadIsSetAsideWholeAndANewOneBuilt) {
  playedIn();
  // Read after playedIn has closed the database, so the bytes do not change while they are copied.
  const std::string whole = contentOf(data_.path() / kDatabaseFile);
  constexpr std::size_t kPage = 4096;
  // The four cases are an empty file, plain text, a file cut off after two pages, and one of full
  // length whose second page is overwritten. The last keeps its first page, so it still looks like
  // a database from its header.
  const std::string damagedCases[] = {std::string(), std::string("not a database"),
                                      whole.substr(0, 2 * kPage),
                                      std::string(whole).replace(kPage, kPage, kPage, 'x')};
  // The data folder is shared by all four rounds, so the names count up: newData.db.damaged, then
  // damaged2, damaged3 and damaged4. An earlier file set aside must not be overwritten.
  for (int number = 1; const std::string& damaged : damagedCases) {
    data_.write("newData.db", damaged);
    const std::string aside =
        number == 1 ? "newData.db.damaged" : fmt::format("newData.db.damaged{}", number);
    ++number;
    EXPECT_THAT(launch(), HasSubstr(fmt::format("Set aside newData.db as {}", aside))) << damaged.size();
    // Compared inside EXPECT_TRUE, which keeps the binary contents out of a failure message.
    EXPECT_TRUE(contentOf(data_.path() / aside) == damaged) << aside;
    // The played-in file had five open levels, so a sum of 1 shows a new database and not a mended
    // one.
    EXPECT_EQ(rows("SELECT count(*), sum(status) FROM levelInfo"), "160|1") << aside;
    closeDatabase();
  }
}

}  // namespace
}  // namespace game
