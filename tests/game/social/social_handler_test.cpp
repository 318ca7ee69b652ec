/*
 * Checks what leaves the game for the outside: the store links that are opened and the feedback
 * that is posted. The links go through the test device, which records them, whereas the feedback
 * travels over a real connection to a local server.
 */
#include "game/social/social_handler.h"

#include "game/shell/prefs.h"
#include "platform/desktop/desktop_device.h"
#include "platform/installation.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using StoreLinks = GameTest;

TEST_F(StoreLinks, OpenTheirPagesOnTheWebHost) {
  launch();
  wait(0.1);
  for (const std::string& link : {SocialHandler::RateUrl, SocialHandler::MoreAppsUrl})
    device().links().open(link);
  // The expected address is built from the device's own web host setting, so the test holds for
  // whichever host is configured.
  const std::string store = fmt::format("https://{}/store/apps/", device().settings().webHost);
  EXPECT_THAT(device().links().opened, testing::ElementsAre(store + "details?id=com.tolvanegames.grimsprawl",
                                                            store + "developer?id=Tolvane+Games"));
}

TEST(Feedback, ReachesARealServerWithItsFieldsInOrder) {
  // Declared before the device so that it is destroyed after it, and the device's data folder
  // exists as long as the device does.
  const TemporaryFolder folder;
  const LoopbackServer server;
  platform::DesktopDevice device({.dataFolder = folder.path(), .feedbackUrl = server.url()});
  // Fixed values make the body predictable; the space in "Linux 6" also shows that the field is
  // encoded.
  device.system() = {.operatingSystem = "Linux 6", .model = "x86"};

  for (const int paying : {0, 1}) {
    // Stores 0 or 3, yet isPaying must read 0 or 1: it is a flag and not the number of purchases.
    prefs::DoneInapp.set(paying * 3);
    SocialHandler::CallCommnetFunc("More saws & 100% #1");
    EXPECT_THAT(
        server.receiveUpTo("appname=GS"),
        testing::EndsWith(fmt::format("\r\nAppVersion={}&OS=Linux%206&platform=Google&Model=x86&isPaying={}"
                                      "&Comment=More%20saws%20%26%20100%25%20%231&appname=GS",
                                      platform::appVersion(), paying)));
  }
}

}  // namespace
}  // namespace game
