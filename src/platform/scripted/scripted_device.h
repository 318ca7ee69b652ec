#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "platform/device.h"

namespace platform {

// Keeps step with game time, and moves otherwise only when it is told to.
class ScriptedClock : public Clock {
 public:
  static constexpr Instant kDefaultStart =
      std::chrono::sys_days(std::chrono::year(2027) / 3 / 5) + std::chrono::hours(12);

  Instant now() const override { return start_ + std::chrono::floor<Instant::duration>(elapsed_); }
  std::chrono::seconds utcOffset(Instant) const override { return utcOffset_; }

  void set(Instant now) {
    start_ = now;
    elapsed_ = {};
  }
  void move(Instant::duration by) { start_ += by; }
  void setUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }
  void advance() { ++elapsed_; }

 private:
  Instant start_ = kDefaultStart;
  std::chrono::duration<int64_t, std::ratio<1, engine::kTicksPerSecond>> elapsed_{};
  std::chrono::seconds utcOffset_{};
};

struct ScriptedNetwork : Network {
  bool online = true;
  std::vector<Form> feedback;  // all that was sent

  bool reachable() const override { return online; }
  void sendFeedback(const Form& form) override { feedback.push_back(form); }
};

struct ScriptedLinks : Links {
  using Links::Links;
  using Links::setWebHost;

  std::vector<std::string> opened;

 private:
  bool showInBrowser(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Unless it shows the real card, an ad is over a tick after it opened.
class ScriptedAds : public Ads {
 public:
  enum class Video { Complete, Abandon, None, Broken, Card };

  explicit ScriptedAds(bool withInterstitials) : Ads(withInterstitials), interstitials(withInterstitials) {}

  Video video = Video::Complete;  // Broken loads, but fails to show
  bool interstitials;
  int shown = 0;  // of both formats

 private:
  bool canSupply(AdFormat format) const override;
  bool open(AdFormat format) override;
  Viewing watch() override;
};

// A device for tests. It has a real data folder, and otherwise touches nothing outside the process.
class ScriptedDevice : public Device {
 public:
  explicit ScriptedDevice(Settings settings);
  // With the shipped settings, but no legacy folders and a made-up web host.
  explicit ScriptedDevice(const std::filesystem::path& dataFolder);

  ScriptedAds& ads() override { return ads_; }
  ScriptedClock& clock() override { return clock_; }
  ScriptedNetwork& network() override { return network_; }
  ScriptedLinks& links() override { return links_; }
  SystemInfo& system() override { return system_; }
  void advance() override { clock_.advance(); }

  void setWebHost(const std::string& host) {
    changeSettings().webHost = host;
    links_.setWebHost(host);
  }

 private:
  ScriptedAds ads_{settings().interstitials};
  ScriptedClock clock_;
  ScriptedNetwork network_;
  ScriptedLinks links_{settings().webHost};
  SystemInfo system_{settings().country, "Test OS", "Test model"};
};

}  // namespace platform
