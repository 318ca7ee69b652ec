/*
 * Brings seed databases and older or half-updated ones up to date with create_NewTable(), and
 * checks that the result has the same table sizes each time. The database and the preferences are
 * varied separately, since the flags in the preferences can be lost or can outlive the database
 * file. Other tests cover the prices that AddPowerValues() and checkPowerValues() write, and the
 * progress keys that players of an earlier build receive.
 */
#include "game/shell/unlocks.h"
#include "support/database_test.h"

namespace game {
namespace {

// The 100 power rows above level 140 are 20 new levels times 5 powers. A step that ran twice or
// stopped halfway would change one of the four counts.
constexpr std::string_view kSizes = R"(
  SELECT (SELECT count(*) FROM levelInfo), (SELECT count(*) FROM special_edition),
         (SELECT count(*) FROM user_Category), (SELECT count(*) FROM levelPowers WHERE leveId > 140))";
constexpr std::string_view kFullSizes = "160|20|1|100";

class Migrations : public DatabaseTest {
 protected:
  Migrations() { openSeed(); }

  // One of the later columns is there already, as after an update that broke off.
  void addOlderTables() {
    // inapp_history still lacks inapp_Price. user_Category has 11 of its 14 columns,
    // offerShop_Count being the one that came early, so adding columns blindly would fail on it.
    database().executeScript(R"(
      CREATE TABLE inapp_history (id INTEGER PRIMARY KEY, inapp_Id, inapp_Type, inapp_Result, previousVisit_Count, days_Count);
      CREATE TABLE user_Category (category_id, shopVisit, naturalVisit, definedVisit, purchased_Count, inappTap_Count,
                                  user_Type, very_Interested, loyal, reserved_Flag, offerShop_Count);
      INSERT INTO inapp_history VALUES (1, 'Coins2', 'Coins', 'ok', 3, 4);
      INSERT INTO user_Category VALUES (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10))");
  }

  void expectOlderRowsCompleted() {
    // The eleven old values keep their places, and the three added columns are filled with 0.
    EXPECT_EQ(rows("SELECT * FROM user_Category"), "0|1|2|3|4|5|6|7|8|9|10|0|0|0");
    EXPECT_EQ(rows("SELECT inapp_Id, inapp_Price FROM inapp_history"), "Coins2|0");
    EXPECT_TRUE(database().hasTable("extraTable"));
    EXPECT_EQ(rows(kSizes), kFullSizes);
  }
};

TEST_F(Migrations, TheSeedIsCompletedOnceWhateverBecomesOfTheFlags) {
  create_NewTable();
  EXPECT_EQ(rows(kSizes), kFullSizes);
  // The single row answers two questions: only level 1 is open, and no id differs from its level
  // number.
  EXPECT_EQ(rows("SELECT id FROM levelInfo WHERE status = 1 OR id != levelNo"), "1");
  EXPECT_EQ(rows("SELECT id FROM special_edition WHERE status = 1"), "241");
  EXPECT_EQ(rows("SELECT count(*) FROM pragma_table_info('user_Category')"), "14");
  EXPECT_FALSE(database().hasTable("extraTable"));
  EXPECT_EQ(preferences().getText("daysCountTimeStamp"), "1804219200");

  // Flags lost, database complete: the work is attempted again and must not double any row.
  preferences().clear();
  create_NewTable();
  EXPECT_EQ(rows(kSizes), kFullSizes);

  closeDatabase();
  // The opposite case: the preferences stay while the file is replaced by a fresh seed, so the
  // tables themselves have to show that work is left. The database is closed before its file is
  // removed.
  std::filesystem::remove(data_.path() / kDatabaseFile);
  openSeed();
  create_NewTable();
  EXPECT_EQ(rows(kSizes), kFullSizes);
}

TEST_F(Migrations, EveryUnlockedPowerHasOnePriceOnEveryLevel) {
  create_NewTable();
  AddPowerValues(3);
  AddPowerValues(7);
  // Each power's rows begin at the level that introduces it, for example power 1 at level 8.
  EXPECT_EQ(rows("SELECT powerId, min(leveId) FROM levelPowers GROUP BY powerId"), "1|8 2|14 4|32 5|40 7|20");

  preferences().setInt("power_6_unlocked", 3);
  checkPowerValues();
  // Level 19 lies just below level 20, where the rows of power 7 began before, so a price for it
  // here shows that the earlier levels were filled in.
  EXPECT_EQ(rows("SELECT powerId, price, unit, gamePrice, gameUnit FROM levelPowers WHERE leveId = 19"),
            "1|250|1|3|2 2|5|2|7|2 7|8|2|10|2");

  // Number 1 comes twice to show that a repeated call adds nothing. The end is 160 levels times 5
  // powers = 800 rows, with as many distinct pairs; leveId * 10 + powerId is unique because the
  // power ids are below 10.
  for (const int unlockNumber : {1, 2, 4, 5, 6, 1}) AddPowerValues(unlockNumber);
  EXPECT_EQ(rows("SELECT count(*), count(DISTINCT leveId * 10 + powerId) FROM levelPowers"), "800|800");
  EXPECT_EQ(rows("SELECT price, gamePrice FROM levelPowers WHERE powerId = 4 AND leveId IN (25, 26)"),
            "300|3 320|4");
}

TEST_F(Migrations, TheLastTenLevelsAreDearer) {
  addResource("LevelValues.xml", R"(<Resources><powerValues>
    <P Id="1" BoostPrice="100" BoostUnit="1" gameprice="3" gameunit="2"/>
    <P Id="2" BoostPrice="30" BoostUnit="2" gameprice="7" gameunit="2"/>
    <P Id="4" BoostPrice="9" BoostUnit="3" gameprice="4" gameunit="2"/></powerValues></Resources>)");
  create_NewTable();
  EXPECT_EQ(rows("SELECT price, gamePrice FROM levelPowers WHERE leveId = 150"), "100|3 30|7 9|4");
  // From level 151 the game price rises by 1 for each power. The boost price changes by power: 100
  // becomes 120, 30 becomes 31, and 9 becomes 0.
  EXPECT_EQ(rows("SELECT price, gamePrice FROM levelPowers WHERE leveId = 151"), "120|4 31|8 0|5");
}

TEST_F(Migrations, AFailedUpdateChangesNothingAndIsTriedAgain) {
  addOlderTables();
  preferences().setInt("tableCreated", 1);
  // Level 141 is valid and comes before the bad value of 142, so the count of 140 below proves
  // that rows already inserted are taken back as well. The flag stays at 1, which leaves the
  // update due.
  addResource("LevelValues.xml", R"(<Resources><LevelData>
    <L levelno="141" levelZombies="3"/><L levelno="142" levelZombies="many"/></LevelData></Resources>)");
  EXPECT_THROW(create_NewTable(), Error);
  EXPECT_EQ(preferences().getInt("tableCreated"), 1);
  EXPECT_EQ(rows("SELECT count(*) FROM levelInfo"), "140");

  // Puts the proper values back in front of the broken ones for the second attempt.
  resources::mount("resources");
  create_NewTable();
  expectOlderRowsCompleted();
  EXPECT_EQ(preferences().getInt("tableCreated"), 2);
}

TEST_F(Migrations, AHalfSeededOlderFileWithoutItsFlagIsCompletedAndKeepsItsProgress) {
  addOlderTables();
  // One level and one power row of the new set exist already. Completion has to add the rest
  // around them: replacing level 141 would lose its 2 stars, and inserting its power again would
  // make 101 rows.
  database().executeScript(R"(
    INSERT INTO levelInfo (id, levelNo, totalStar) VALUES (141, 141, 2);
    INSERT INTO levelPowers VALUES (NULL, 141, 1, 1, 250, 1, 3, 2))");
  create_NewTable();
  expectOlderRowsCompleted();
  EXPECT_EQ(rows("SELECT totalStar FROM levelInfo WHERE id = 141"), "2");
}

TEST_F(Migrations, PlayersAtTheEndOfAnEarlierBuildGetTheirKeysOnce) {
  create_NewTable();
  const struct {
    int open, starred, lastUnlocked, lastReached, seasonalLab;
  } cases[] = {{139, 139, 0, 0, 0}, {140, 139, 140, 0, 0}, {140, 140, 140, 140, 0},
               {141, 140, 0, 0, 0}, {160, 159, 0, 0, 0},   {160, 160, 0, 0, 1}};
  for (const auto& [open, starred, lastUnlocked, lastReached, seasonalLab] : cases) {
    SCOPED_TRACE(fmt::format("{} open, {} starred", open, starred));
    database().execute("UPDATE levelInfo SET status = id <= ?, totalStar = id <= ?", {open, starred});
    // With the flags still stored, this call must not hand out the seasonal lab; only after
    // clear() does the next call judge the progress afresh.
    create_NewTable();
    EXPECT_EQ(preferences().getInt("episod_0_status"), 0);
    preferences().clear();
    create_NewTable();
    // Only the exact ends count. 140 open gives last_unlocked_level, 140 starred gives
    // last_level_reached too, and 160 open and starred opens the seasonal lab; 139 or 141 open
    // gives nothing.
    EXPECT_EQ(preferences().getInt("last_unlocked_level"), lastUnlocked);
    EXPECT_EQ(preferences().getInt("last_level_reached"), lastReached);
    EXPECT_EQ(preferences().getInt("episod_0_status"), seasonalLab);
  }
}

}  // namespace
}  // namespace game
