/*
 * Checks how settings are put together from flags, the user's file, the remembered window and the
 * defaults, in that order of precedence. The fixture points the configuration and state folders
 * into a temporary home, and load writes the user's file afresh before each reading. Faults in
 * flags or in the user's file are thrown as errors, while a faulty window file is ignored.
 */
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
    // These variables must be set before the settings are loaded, and they stay set for the rest
    // of the process.
    setenv("XDG_CONFIG_HOME", home_.path().c_str(), true);
    setenv("XDG_STATE_HOME", (home_.path() / "state").c_str(), true);
    setenv("XDG_DATA_HOME", "/data/home", true);
  }

  Settings load(std::string_view userFile, std::vector<const char*> flags) {
    home_.write("grimsprawl/settings.conf", userFile);
    // The name of the program goes first, as in the arguments of main, where flags begin at the
    // second place.
    flags.insert(flags.begin(), "grimsprawl");
    return loadSettings(static_cast<int>(flags.size()), flags.data()).value();
  }

  TemporaryFolder home_;
};

TEST_F(SettingsTest, FlagsOverrideTheUsersFileWhichOverridesTheDefaults) {
  // The country and the window mode are set in both places and the flag wins, while offline comes
  // from the file alone.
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
    // Takes the characters before the equals sign, so "--size=big" gives "--size", the part the
    // message must name.
    const std::string name(flag, std::string_view(flag).find('='));
    EXPECT_THAT([&] { load("", {flag}); }, ThrowsMessage<engine::Error>(HasSubstr(name))) << flag;
  }
  // One value serves for three faults: colour is no option, and red is neither a size nor a yes or
  // no.
  for (const std::string option : {"colour", "size", "offline"}) {
    EXPECT_THAT(
        [&] { load(option + " = red\n", {}); },
        ThrowsMessage<engine::Error>(AllOf(HasSubstr("grimsprawl/settings.conf"), HasSubstr(option))));
  }
}

TEST_F(SettingsTest, TheWindowIsAsItWasLeftUnlessTheUsersFileOrAFlagSaysOtherwise) {
  rememberWindow({1000, 600}, true);
  EXPECT_THAT(home_.path() / "state/grimsprawl/window.conf",
              testing::Truly([](const auto& file) { return std::filesystem::exists(file); }));
  struct Case {
    const char* userFile;
    std::vector<const char*> flags;
    int width;
    bool fullscreen;
  };
  // Each option is settled by itself: a size in the user's file replaces the remembered 1000 but
  // leaves the window in full screen.
  for (const auto& [userFile, flags, width, fullscreen] : {
           Case{"", {}, 1000, true},
           Case{"size = 800x500\n", {}, 800, true},
           Case{"fullscreen = false\n", {"--size", "900x500"}, 900, false},
           Case{"", {"--windowed"}, 1000, false},
       }) {
    const Settings settings = load(userFile, flags);
    EXPECT_EQ(settings.size.width, width) << userFile;
    EXPECT_EQ(settings.fullscreen, fullscreen) << userFile;
  }

  // A later window replaces the one remembered before.
  rememberWindow({1100, 700}, false);
  EXPECT_EQ(load("", {}).size.height, 700);
  EXPECT_FALSE(load("", {}).fullscreen);
}

TEST_F(SettingsTest, AnUnreadableRememberedWindowIsPassedOver) {
  // The second file has a valid line for full screen, yet the window is expected not to be, so one
  // bad line discards the whole file.
  for (const char* file : {"size = 0x0\n", "size = huge\nfullscreen = true\n", "fullscreen = maybe\n"}) {
    home_.write("state/grimsprawl/window.conf", file);
    const Settings settings = load("", {});
    EXPECT_EQ(settings.size.width, 1280) << file;
    EXPECT_FALSE(settings.fullscreen) << file;
  }
}

}  // namespace
}  // namespace platform
