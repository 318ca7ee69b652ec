/*
 * Gathers the desktop's own clock, network, links and ads in one object, which owns them and lends
 * them out by reference through the Device interface.
 */
#pragma once

#include "platform/desktop/desktop_network.h"
#include "platform/device.h"

namespace platform {

class SystemClock : public Clock {
 public:
  Instant now() const override;
  std::chrono::seconds utcOffset(Instant at) const override;
};

class BrowserLinks : public Links {
 public:
  using Links::Links;

 private:
  bool showInBrowser(const std::string& url) override;
};

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(Settings settings);

  Ads& ads() override { return ads_; }
  Clock& clock() override { return clock_; }
  Network& network() override { return network_; }
  Links& links() override { return links_; }
  SystemInfo& system() override { return system_; }

 private:
  // The Device base is built before these members, so settings() can already be read in their
  // initialisers.
  Ads ads_{settings().interstitials};
  SystemClock clock_;
  DesktopNetwork network_{settings()};
  BrowserLinks links_{settings().webHost};
  SystemInfo system_;
};

}  // namespace platform
