#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "platform/desktop/desktop_device.h"
#include "platform/scripted/scripted_device.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A web server on the loopback interface that answers nothing until it is asked what it got.
class Server {
 public:
  Server() {
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    EXPECT_TRUE(bind(socket_, address, size) == 0 && listen(socket_, 1) == 0 &&
                getsockname(socket_, address, &size) == 0);
  }
  ~Server() { close(socket_); }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/comments", ntohs(address_.sin_port)); }

  std::string receiveUpTo(std::string_view ending) const {
    if (pollfd caller{socket_, POLLIN}; poll(&caller, 1, 5000) != 1) return "";
    const int connection = accept(socket_, nullptr, nullptr);
    std::string request;
    for (char letter; !request.ends_with(ending) && read(connection, &letter, 1) == 1;) request += letter;
    close(connection);
    return request;
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

TEST(ServicesTest, FeedbackIsPostedFormEncodedAndNotWhenOffline) {
  setenv("no_proxy", "*", true);
  const Server server;
  DesktopNetwork({.offline = true, .feedbackUrl = server.url()}).sendFeedback({{"offline", "GS"}});

  DesktopNetwork network({.feedbackUrl = server.url()});
  network.sendFeedback({{"Comment", "a&b = é"}, {"appname", "GS"}});
  const std::string request = server.receiveUpTo("=GS");
  EXPECT_THAT(request, testing::StartsWith("POST /comments "));
  EXPECT_THAT(request, testing::EndsWith("\r\n\r\nComment=a%26b%20%3D%20%C3%A9&appname=GS"));
}

TEST(ServicesTest, OnlyWebAddressesWithAHostAreOpened) {
  ScriptedLinks links("store.example");
  for (const char* link : {"market://details?id=a.b", "http://a.example/x?y", "file:///etc/passwd",
                           "http:///x", "--help", "https://a.example/ b", ""}) {
    links.open(link);
  }
  EXPECT_THAT(links.opened, testing::ElementsAre("https://store.example/store/apps/details?id=a.b",
                                                 "http://a.example/x?y"));
  EXPECT_FALSE(ScriptedLinks("").open("market://details?id=a.b"));
}

TEST(ServicesTest, TheDesktopFollowsTheTimeZoneAndTheLocale) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
  setenv("LC_ALL", "", true);
  setenv("LC_MONETARY", "hi_IN.UTF-8", true);
  setenv("LANG", "en_GB.UTF-8", true);
  const TemporaryFolder folder;
  EXPECT_EQ(DesktopDevice({.dataFolder = folder.path(), .country = "DE"}).system().country, "de");

  DesktopDevice desktop({.dataFolder = folder.path()});
  EXPECT_EQ(desktop.system().country, "in");
  EXPECT_EQ(desktop.clock().utcOffset(std::chrono::sys_days(2027y / 1 / 15)), 1h);
  EXPECT_EQ(desktop.clock().utcOffset(std::chrono::sys_days(2027y / 7 / 15)), 2h);
}

}  // namespace
}  // namespace platform
