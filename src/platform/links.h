#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Opens web pages outside the game.
class Links {
 public:
  explicit Links(std::string webHost) : webHost_(std::move(webHost)) {}
  virtual ~Links() = default;

  // Opens an http or https address; a "market://" link becomes its page on the web host. Anything else, and
  // an address without a host, is only logged. Returns whether it was opened.
  bool open(std::string_view link);

 private:
  virtual bool showInBrowser(const std::string& url) = 0;

  std::string webHost_;
};

}  // namespace platform
