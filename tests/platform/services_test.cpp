/*
 * Checks what the platform layer hands to the outside: feedback posted over the network, links and
 * shipped pages, and what the desktop reads from its environment. A loopback server receives the
 * posts, and scripted links keep a list of what would have been opened, so nothing leaves the
 * machine.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "platform/desktop/desktop_device.h"
#include "platform/installation.h"
#include "platform/scripted/scripted_device.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(ServicesTest, FeedbackIsPostedFormEncodedAndNotWhenOffline) {
  const LoopbackServer server;
  // Had this been posted, its "offline=GS" could satisfy the wait below, and the check of the body
  // would fail.
  DesktopNetwork({.offline = true, .feedbackUrl = server.url()}).sendFeedback({{"offline", "GS"}});

  DesktopNetwork network({.feedbackUrl = server.url()});
  network.sendFeedback({{"Comment", "a&b = é"}, {"appname", "GS"}});
  const std::string request = server.receiveUpTo("=GS");
  EXPECT_THAT(request, testing::StartsWith("POST /comments "));
  // The body keeps the order given and encodes byte by byte, so the accented letter becomes the
  // two bytes of its UTF-8 form, C3 and A9.
  EXPECT_THAT(request, testing::EndsWith("\r\n\r\nComment=a%26b%20%3D%20%C3%A9&appname=GS"));
}

TEST(ServicesTest, OnlyWebAddressesWithAHostAreOpened) {
  ScriptedLinks links("store.example");
  for (const char* link : {"market://details?id=a.b", "http://a.example/x?y", "file:///etc/passwd",
                           "http:///x", "--help", "https://a.example/ b", ""}) {
    links.open(link);
  }
  // The market link is turned into a page of the given store host. Other schemes, a missing host,
  // a flag or a space in the address are refused.
  EXPECT_THAT(links.opened, testing::ElementsAre("https://store.example/store/apps/details?id=a.b",
                                                 "http://a.example/x?y"));
  EXPECT_FALSE(ScriptedLinks("").open("market://details?id=a.b"));
  EXPECT_FALSE(ScriptedLinks("").canOpen("market://details?id=a.b"));
  EXPECT_TRUE(ScriptedLinks("").canOpen("https://a.example/x"));
}

// Only a shipped page opens as a file, and only by its name.
TEST(ServicesTest, TheGamesOwnPagesOpenFromTheInstalledFiles) {
  mountShippedResources();
  const TemporaryFolder other;
  other.write("pages/with space.html", "<p>");
  engine::resources::mount(other.path());
  ScriptedLinks links("");
  for (const char* name : {"terms", "privacy", "with space", "pages", "../settings", "/etc/passwd"}) {
    links.openShippedPage(name);
  }
  // The folder itself, the path that climbs out and the absolute path are refused, which leaves
  // three. The test must stop here on another count, as the lines below index the list.
  ASSERT_EQ(links.opened.size(), 3u);
  const std::string installed =
      "file://" +
      std::filesystem::absolute(*engine::resources::locate("pages/terms")).parent_path().generic_string();
  EXPECT_EQ(links.opened[0], installed + "/terms.html");
  EXPECT_EQ(links.opened[1], installed + "/privacy.html");
  EXPECT_THAT(links.opened[2], testing::EndsWith("/pages/with%20space.html"));
  EXPECT_TRUE(std::filesystem::exists(installed.substr(7) + "/pages.css"));
}

TEST(ServicesTest, TheDesktopFollowsTheTimeZoneAndTheLocale) {
  // The rule is spelled out in full, so no time zone database is needed: one hour ahead of UTC,
  // two from the last Sunday of March to the last of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
  setenv("LC_ALL", "", true);
  setenv("LC_MONETARY", "hi_IN.UTF-8", true);
  setenv("LANG", "en_GB.UTF-8", true);
  const TemporaryFolder folder;
  EXPECT_EQ(DesktopDevice({.dataFolder = folder.path(), .country = "DE"}).system().country, "de");
  // A currency code keeps its case, which decides whether it is one.
  EXPECT_EQ(DesktopDevice({.dataFolder = folder.path(), .country = "eur"}).system().currency(), "eur");
  EXPECT_EQ(DesktopDevice({.dataFolder = folder.path(), .country = "EUR"}).system().currency(), "EUR");

  DesktopDevice desktop({.dataFolder = folder.path()});
  // With no country given, the locale for money decides, and its IN goes before the GB of LANG.
  EXPECT_EQ(desktop.system().country, "in");
  EXPECT_EQ(desktop.clock().utcOffset(std::chrono::sys_days(2027y / 1 / 15)), 1h);
  EXPECT_EQ(desktop.clock().utcOffset(std::chrono::sys_days(2027y / 7 / 15)), 2h);
}

}  // namespace
}  // namespace platform
