/*
 * Fills a small mounted disk to see how saving and the message for the player behave when no room
 * is left. Both tests are skipped where the disk cannot be mounted.
 */
#include <gmock/gmock.h>

#include "platform/fatal.h"
#include "platform/preferences.h"
#include "support/small_disk.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(FullDisk, SavingFailsWithoutLosingTheChangesAndResumesOnceThereIsRoom) {
  SmallDisk disk("4m");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  Preferences preferences(disk.path() / "preferences.db");
  disk.fill();
  preferences.setText("progress", std::string(20000, 'p'));
  preferences.commit();
  EXPECT_TRUE(preferences.savingFails());

  disk.empty();
  // The text is not set again, so this commit can succeed only with the change kept from the
  // failed one.
  preferences.commit();
  EXPECT_FALSE(preferences.savingFails());
  // A second store reads the file itself, not the memory of the first.
  EXPECT_EQ(Preferences(disk.path() / "preferences.db").getText("progress").size(), 20000u);
}

TEST(FullDisk, IsNamedToThePlayerWithTheFolder) {
  SmallDisk disk("4m");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  const std::filesystem::path folder = disk.path() / "grimsprawl";
  EXPECT_THAT(explainFailure("cannot save", folder), HasSubstr("had to stop: cannot save"));
  disk.fill();
  EXPECT_THAT(
      explainFailure("cannot save", folder),
      AllOf(HasSubstr("no room left on the disk"), HasSubstr(folder.string()), HasSubstr("cannot save")));
}

}  // namespace
}  // namespace platform
