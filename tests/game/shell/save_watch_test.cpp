/*
 * Fills and empties a small disk that holds the data folder, and checks that a toast appears when
 * saving begins to fail, but not again for each further failure. It is skipped where the disk
 * cannot be mounted.
 */
#include "game/shell/prefs.h"
#include "support/game_test.h"
#include "support/small_disk.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kToast = "The Disk Is Full: Progress Is Not Saved";

// The whole data folder on a disk of its own, which the test fills.
class SaveWatch : public GameTest {
 protected:
  static void SetUpTestSuite() {
    disk_ = new SmallDisk("16m");
    // Runs before the first fixture is constructed, so the temporary data folder already lands on
    // the small disk.
    if (disk_->mounted()) setenv("TMPDIR", disk_->path().c_str(), 1);
  }
  static void TearDownTestSuite() { delete disk_; }

  void earnACoin() {
    // Any changed preference will do; the wait leaves time for the save to be tried.
    prefs::TotalCoins.set(prefs::TotalCoins.get() + 1);
    wait(0.5);
  }

  static SmallDisk* disk_;
};

SmallDisk* SaveWatch::disk_ = nullptr;

TEST_F(SaveWatch, AToastTellsOfAFullDiskEachTimeSavingStartsToFail) {
  if (!disk_->mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  launchToMap();

  disk_->fill();
  earnACoin();
  run(fmt::format("expect text \"{}\"", kToast));
  EXPECT_THAT(takeProblems(), Contains(HasSubstr("disk is full")));
  wait(6);
  run(fmt::format("expect no text \"{}\"", kToast));
  // Another failure while the disk is still full stays quiet.
  earnACoin();
  run(fmt::format("expect no text \"{}\"", kToast));

  disk_->empty();
  earnACoin();
  // One successful save ends the failing spell, so the next failure is announced anew.
  EXPECT_FALSE(device().preferences().savingFails());
  disk_->fill();
  earnACoin();
  run(fmt::format("expect text \"{}\"", kToast));
  EXPECT_THAT(takeProblems(), Contains(HasSubstr("disk is full")));
  disk_->empty();
}

}  // namespace
}  // namespace game
