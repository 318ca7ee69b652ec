/*
 * Checks the level and goal backup files in both directions: what play writes into them, and what
 * a launch or a cloud merge takes back. The level file is positional, with 21 fixed values first
 * and further entries behind them, so most tests build one with chosen values and then look at
 * preferences, the database or the file itself. A file is judged as a whole before anything is
 * restored from it, and a damaged one is set aside under another name.
 */
#include "game/services/progress_backup.h"

#include <regex>

#include "game/services/backup_files.h"
#include "game/shell/app_hub.h"
#include "game/shell/database.h"
#include "game/shell/prefs.h"
#include "game/shell/saved_files.h"
#include "game/shell/text_cipher.h"
#include "game/shell/xml_files.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kLevelFile(LevelBackup::kFile);
const std::string kGoalFile(GoalBackup::kFile);

// A level file with these values by position, ones elsewhere, and `rest` after them.
std::string levelFileWith(std::map<int, std::string> values, std::string_view rest = "") {
  // The map is a copy, and try_emplace fills only the gaps, so values given by the caller stay.
  // Position 0 goes into the id attribute, positions 1 to 20 into value attributes.
  for (int position = 0; position <= 20; ++position) values.try_emplace(position, "1");
  std::string xml = fmt::format("<Resources><LastSavedLevel id='{}'/>", values[0]);
  for (int position = 1; position <= 20; ++position) xml += fmt::format("<v value='{}'/>", values[position]);
  return fmt::format("{}{}</Resources>", xml, rest);
}

// Reads the level file anew at each call, so it sees what was last written. A path that matches
// nothing gives an empty string.
std::string savedValue(const char* path) {
  const pugi::xml_document xml = parseXmlText(saved::read(kLevelFile));
  return pugi::xpath_query(path).evaluate_string(xml);
}

class ProgressBackup : public GameTest {
 protected:
  Ref<CloudDataController> launchController() {
    launchEmpty();
    return createObject("backup")->add<CloudDataController>();
  }
};

TEST_F(ProgressBackup, WritesEachPreferenceToItsPosition) {
  const auto backup = launchController();
  run(R"(pref TotalCoins float 1234567.5
         pref TotalGems float 12.5
         pref ZPReload int 9
         pref ZombiePack int 10
         pref DoneInapp int 12
         pref FBLoginSuc int 13
         pref zombie_unlocked int 14
         pref power_1_unlocked int 15
         pref power_2_unlocked int 16
         pref power_6_unlocked int 17
         pref power_4_unlocked int 18
         pref power_5_unlocked int 19
         pref TotalKilledZombie int 20)");
  // Coins are rounded to a whole number, 1234567.5 to 1234568, while gems keep their fraction.
  // These two are encrypted, and the other numbers checked below are plain.
  send(backup->object(), "UpdateLevelDataOnFail");

  std::vector<std::string> values;
  const pugi::xml_document xml = parseXmlText(saved::read(kLevelFile));
  // Takes the first attribute whatever its name, since the order of the elements is what a restore
  // relies on.
  for (const pugi::xml_node element : xml.child("Resources"))
    values.push_back(element.first_attribute().value());
  // Sound, music and volume were never stored, and must not come back as silence.
  EXPECT_THAT(values, ElementsAre("0", FileEncryptor::Encrypt("1234568"), FileEncryptor::Encrypt("12.5"), "0",
                                  "1", "1", "1", "0", "0", "9", "10", "1", "12", "13", "14", "15", "16", "17",
                                  "18", "19", "20"));
}

TEST_F(ProgressBackup, KeepsOneResultPerLevelAndTheHighestLevelWon) {
  const auto backup = launchController();
  prefs::last_unlocked_level.set(7);
  backup->UpdateLevelData(7, 1, 1, 500, 20);
  prefs::last_unlocked_level.set(8);
  backup->UpdateLevelData(5, 1, 2, 600, 30);
  // The second result for level 7 replaces the first in its old place, ahead of level 5. Level 241
  // leaves no entry.
  backup->UpdateLevelData(7, 1, 3, 900, 12.25f);
  backup->UpdateLevelData(241, 1, 3, 900, 10);

  // Runs of whitespace become one space, so the file's indentation does not matter.
  EXPECT_THAT(std::regex_replace(saved::read(kLevelFile), std::regex(R"(\s+)"), " "),
              HasSubstr(R"(<FBLoginSucFirst value="0" /> <Level id="7" s="1" r="3" sc="900" t="12.25" /> )"
                        R"(<Level id="5" s="1" r="2" sc="600" t="30" /> </Resources>)"));
  // XPath counts from 1, so element 22 is the first one after the 21 fixed values.
  EXPECT_EQ(savedValue("name(Resources/*[22])"), "FBLoginSucFirst");
  EXPECT_EQ(FileEncryptor::Decrypt(savedValue("Resources/LastSavedLevel/@id")), "7");
}

TEST_F(ProgressBackup, RecordsEverySeededGoalAndNoOther) {
  progress(1);
  const auto backup = launchController();
  backup->UpdateGoalData(9999, "05032027");
  EXPECT_THAT(saved::read(kGoalFile), Not(HasSubstr("05032027")));

  // The ids come from the database, so a goal added to the seed data is covered without a change
  // here.
  for (const SqlRow& goal : Database(saved::pathOf("newData.db")).query("SELECT id FROM goalInfo")) {
    const int id = goal[0].asInt();
    backup->UpdateGoalData(id, "05032027");
    EXPECT_EQ(GoalBackup(saved::read(kGoalFile)).completionDate(id), "05032027") << "goal " << id;
  }
}

TEST_F(ProgressBackup, AFaultyFileRestoresNothingAndIsNeverOverwritten) {
  launchEmpty();
  // Some faults sit at the very end, in position 20 or in a level entry. Code that applied values
  // while reading would have set the coins before it met them.
  const std::string kFaulty[]{
      "",
      levelFileWith({}).substr(0, 200),
      "<Resources><LastSavedLevel id='0'/></Resources>",
      levelFileWith({{2, "-5"}}),
      levelFileWith({{2, "nan"}}),
      levelFileWith({{2, "1e30"}}),
      levelFileWith({{2, "AAAAAAAAAAAAAAAAAAAAAA=="}}),  // as if written with another key
      levelFileWith({{20, "many"}}),
      levelFileWith({}, "<Level id='3' s='1' r='7' sc='1' t='1'/>"),
  };
  for (const std::string& content : kFaulty) {
    saved::write(kLevelFile, content);
    const auto backup = createObject("backup")->add<CloudDataController>();
    backup->CheckFileAndUpdatePreferences();
    // Not even the sound values before the fault may reach the preferences.
    EXPECT_FALSE(prefs::TotalCoins.exists() || prefs::BloodStatus.exists()) << content;
    // The next write starts a new file, after the faulty one has been moved aside.
    backup->UpdateLevelData(1, 1, 3, 900, 10);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("is kept as CloudData_Level.xml.damaged"))) << content;
    EXPECT_EQ(savedValue("Resources/Level/@sc"), "900");
  }

  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(dataFolder().path())) {
    const std::string name = file.path().filename();
    if (contains(name, "damaged")) kept.push_back(saved::read(name));
  }
  // Each faulty text must survive in a file of its own, so a later damaged copy may not replace an
  // earlier one. Directory order is unspecified, hence the unordered match.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(kFaulty));
}

TEST_F(ProgressBackup, EachFileIsCheckedOnItsOwnAndAFailedWriteKeepsTheOldOne) {
  saved::write(kLevelFile, levelFileWith({{20, "77"}}));
  saved::write(kGoalFile, "<Resources><Goal");
  const auto backup = launchController();
  // The controller checks both files by itself within this wait, with no call from the test.
  run("wait 1.1 \n expect error \"CloudData_Goal.xml is damaged\"");
  EXPECT_EQ(saved::read(kGoalFile + ".damaged"), "<Resources><Goal");
  EXPECT_NO_THROW(GoalBackup{saved::read(kGoalFile)});

  // New text goes to the ".new" name first. Linking that to /dev/full makes the write fail for
  // lack of space, and the old file must then stay as it was.
  create_symlink("/dev/full", saved::pathOf(kLevelFile + ".new"));
  backup->UpdateLevelDataOnFail();
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("No space left")));
  EXPECT_EQ(saved::read(kLevelFile), levelFileWith({{20, "77"}}));
}

TEST_F(ProgressBackup, ARestoreNeverLowersABalanceAndReadsPlainNumbers) {
  // Positions 1, 2 and 10 are coins, gems and ZombiePack. The 20 gems held beat the stored 12.5,
  // but the pack count does drop from 5 to 0, as only balances are protected from being lowered.
  saved::write(kLevelFile, levelFileWith({{1, "1000"}, {2, "12.5"}, {10, "0"}}));
  s_mainCamera::Gems = 20;
  prefs::ZombiePack.set(5);
  launchController()->CheckFileAndUpdatePreferences();
  EXPECT_EQ(s_mainCamera::Coins, 1000);
  EXPECT_EQ(s_mainCamera::Gems, 20);
  EXPECT_EQ(prefs::ZombiePack.get(), 0);
}

TEST_F(ProgressBackup, AFreshInstallGetsItsBalancesSettingsAndLabsBack) {
  saved::write(kLevelFile, levelFileWith({{1, FileEncryptor::Encrypt("4300")},
                                          {2, FileEncryptor::Encrypt("27")},
                                          {3, "0"},
                                          {5, "0"},
                                          {6, "0.5"},
                                          {10, "6"}},
                                         "<FBLoginSucFirst value='2'/>"));
  // The highest level has to come from the database: position 0 of the file says 1, yet 25 is
  // expected.
  sql("UPDATE levelInfo SET status = 1 WHERE id <= 25");
  launchToMap();
  run(R"(expect text "4,300"
         expect text "27"
         expect pref BloodStatus 0
         expect pref ZombiePack 6
         expect pref FBLoginSucFirst 2
         expect pref last_unlocked_level 25
         expect pref episod_2_status 1
         expect pref episod_3_status 0
         wait 1
         expect pref power_6_unlocked 3
         quit
         expect pref TotalCoins 4300
         expect pref setSoundStatus 1
         expect pref setMusicStatus 0
         expect pref setVolume 0.5)");
}

TEST_F(ProgressBackup, AFreshInstallStartsDespiteADamagedFile) {
  // The 500 coins are readable, but the bad last value rejects the whole file, so the balance
  // stays 0.
  saved::write(kLevelFile, levelFileWith({{1, "500"}, {20, "?"}}));
  launchToMap();
  run("expect error \"CloudData_Level.xml is damaged\" \n expect pref last_unlocked_level 1");
  EXPECT_EQ(s_mainCamera::Coins, 0);
}

TEST_F(ProgressBackup, MergesOnlyASoundBackupThatIsFurtherOn) {
  launchToMap();
  // Builds a cloud file with one result for level 22 and runs its merge; the wait lets the started
  // work finish.
  const auto merge = [&](std::string highest, int stars) {
    const std::string level = fmt::format("<Level id='22' s='1' r='{}' sc='900' t='9.5'/>", stars);
    progressBackup()->start(progressBackup()->CompareLocalStausWithCloudStatus_Level(
        levelFileWith({{0, highest}, {1, "50"}}, level)));
    wait(0.2);
  };
  // Nine stars are out of range, so the file is ignored and level 1 stays the highest.
  merge("22", 9);
  run("expect error \"is ignored\" \n expect pref last_unlocked_level 1");
  merge("22", 2);
  // This backup is no further on than the one just merged, so its third star is not taken: both
  // the database and the local file keep 2. Winning 22 has opened level 23.
  merge("22", 3);
  run(R"(expect sql SELECT totalStar FROM levelInfo WHERE id = 22 = 2
         expect sql SELECT max(id) FROM levelInfo WHERE status = 1 = 23
         expect pref episod_2_status 1
         expect pref TotalCoins 50)");
  EXPECT_EQ(savedValue("Resources/Level/@r"), "2");
}

TEST_F(ProgressBackup, MergedGoalsLeaveTheirSlots) {
  launchToMap();
  std::vector<goals>& active = s_mainCamera::mlist_notCompletedGoals;
  // The id is copied out now because the merge changes the list. The list must not be empty here,
  // as ranges::min has no defined result for an empty range.
  const int done = std::ranges::min(active, {}, &goals::id).id;
  progressBackup()->start(progressBackup()->CompareLocalStausWithCloudStatus_Goal(
      fmt::format("<Resources><Goal id='{}' s='1' d='05032027'/></Resources>", done)));
  wait(1.1);
  EXPECT_EQ(database().queryValue("SELECT dateCompleted FROM goalInfo WHERE status = 1").asText(),
            "05032027");
  // The merged goal must be gone and the list must still hold four, so its slot may not stay
  // empty.
  EXPECT_THAT(active, testing::AllOf(testing::SizeIs(4), Not(Contains(testing::Field(&goals::id, done)))));
}

}  // namespace
}  // namespace game
