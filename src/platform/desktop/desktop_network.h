#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/network.h"
#include "platform/settings.h"

namespace platform {

class Curl;

class DesktopNetwork : public Network {
 public:
  explicit DesktopNetwork(const Settings& settings);
  // Lets the posts under way finish or time out.
  ~DesktopNetwork() override;

  bool reachable() const override { return online_; }
  void sendFeedback(const Form& form) override;

 private:
  bool online_;
  std::string feedbackUrl_;
  std::shared_ptr<const Curl> curl_;  // opened for the first post
  std::vector<std::future<void>> posts_;
};

}  // namespace platform
