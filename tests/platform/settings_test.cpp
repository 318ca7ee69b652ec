#include "platform/settings.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "platform/installation.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() {
    mountShippedResources();
    setenv("XDG_CONFIG_HOME", home_.path().c_str(), true);
    setenv("XDG_DATA_HOME", "/data/home", true);
  }

  Settings load(std::string_view userFile, std::vector<const char*> flags) {
    home_.write("grimsprawl/settings.conf", userFile);
    flags.insert(flags.begin(), "grimsprawl");
    return loadSettings(static_cast<int>(flags.size()), flags.data()).value();
  }

  TemporaryFolder home_;
};

TEST_F(SettingsTest, FlagsOverrideTheUsersFileWhichOverridesTheDefaults) {
  const Settings settings = load("size = 800x500\noffline = true\nfullscreen = true\ncountry = in\n",
                                 {"--country", "de", "--windowed"});
  EXPECT_EQ(settings.country, "de");
  EXPECT_FALSE(settings.fullscreen);
  EXPECT_TRUE(settings.offline);
  EXPECT_EQ(settings.size.height, 500);
  EXPECT_FALSE(settings.interstitials);
  EXPECT_EQ(settings.cipherKey.size(), 32u);
  EXPECT_EQ(settings.legacyFolders.size(), 2u);
  EXPECT_EQ(settings.dataFolder, "/data/home/grimsprawl");
}

TEST_F(SettingsTest, AFaultNamesItsFlagOrItsFileAndOption) {
  for (const char* flag : {"--colour=red", "--size=big", "--size=0x720", "--size=1280", "--cipher-key=12"}) {
    const std::string name(flag, std::string_view(flag).find('='));
    EXPECT_THAT([&] { load("", {flag}); }, ThrowsMessage<engine::Error>(HasSubstr(name))) << flag;
  }
  for (const std::string option : {"colour", "size", "offline"}) {
    EXPECT_THAT(
        [&] { load(option + " = red\n", {}); },
        ThrowsMessage<engine::Error>(AllOf(HasSubstr("grimsprawl/settings.conf"), HasSubstr(option))));
  }
}

}  // namespace
}  // namespace platform
