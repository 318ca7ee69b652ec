/*
 * Marks a number of levels as open in the database, runs checkForClearData() on emptied
 * preferences, and checks which lab and level keys it writes. A bare camera carries the
 * CloudDataController under test together with a Hub, which records the count sent with the
 * unlockStatus message. The second test starts from preferences that are ahead of the database.
 */
#include "game/shell/first_run_restore.h"

#include "game/common.h"
#include "game/shell/prefs.h"
#include "support/database_test.h"

namespace game {
namespace {

struct Hub : Behaviour {
  Hub() { listen("unlockStatus", &Hub::unlockStatus); }
  void unlockStatus(int levels) { unlocksAskedFor = levels; }
  // A count that no case expects, so a message that never arrives shows as a failure.
  int unlocksAskedFor = -1;
};

using FirstRunRestore = DatabaseTest;

TEST_F(FirstRunRestore, OpensTheLabsOfTheLevelsFoundOpen) {
  openSeed();
  create_NewTable();  // levels 141 to 160
  const Ref<Hub> hub =
      make("<Object name='camera' tag='MainCamera'><CloudDataController/></Object>")->add<Hub>();
  // Each lab's status from 1 to 8, "-" where none is stored.
  const struct {
    int openLevels;
    const char* labs;
    int activeLab;
    int labToUnlock;
  } cases[] = {
      {1, "--------", 0, 0}, {20, "10000000", 2, 2}, {21, "11000000", 2, 0}, {160, "11111111", 8, 0}};
  // Labs hold 20 levels. With 20 open, lab 1 is finished and lab 2 is only due: it is active and
  // waits in episodToUnlock, but has no status yet. With 21 open, lab 2 has its status and nothing
  // waits.
  for (const auto& [openLevels, labs, activeLab, labToUnlock] : cases) {
    SCOPED_TRACE(fmt::format("{} open levels", openLevels));
    preferences().clear();
    database().execute("UPDATE levelInfo SET status = id <= ?", {openLevels});
    checkForClearData();

    std::string stored;
    for (int lab = 1; lab <= 8; ++lab) {
      const std::string key = fmt::format("episod_{}_status", lab);
      stored += preferences().has(key) ? std::to_string(preferences().getInt(key)) : "-";
    }
    EXPECT_EQ(stored, labs);
    EXPECT_EQ(preferences().getInt("active_episod"), activeLab);
    EXPECT_EQ(preferences().getInt("episodToUnlock"), labToUnlock);
    EXPECT_EQ(preferences().getInt("last_unlocked_level"), openLevels);
    EXPECT_EQ(hub->unlocksAskedFor, openLevels);
  }
}

TEST_F(FirstRunRestore, KeepsTheLevelsThatOnlyThePreferencesStillHold) {
  openSeed();
  create_NewTable();
  make("<Object name='camera' tag='MainCamera'><CloudDataController/></Object>")->add<Hub>();
  preferences().clear();
  prefs::last_unlocked_level.set(60);
  database().execute("UPDATE levelInfo SET status = id <= 41");  // rebuilt, and merged from an older backup
  checkForClearData();
  EXPECT_EQ(preferences().getInt("last_unlocked_level"), 60);
  // Status is 0 or 1, so the sum counts open levels: the 41 in the table were raised to the 60 of
  // the preferences, not the other way round.
  EXPECT_EQ(database().queryValue("SELECT sum(status) FROM levelInfo").asInt(), 60);
  EXPECT_EQ(preferences().getInt("active_episod"), 4);  // as for 60 levels found open
}

}  // namespace
}  // namespace game
