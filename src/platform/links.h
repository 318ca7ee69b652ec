#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Opens web pages outside the game, and the game's own pages.
class Links {
 public:
  explicit Links(std::string webHost) : webHost_(std::move(webHost)) {}
  virtual ~Links() = default;

  // Opens an http or https address; a "market://" link becomes its page on the web host. Anything else, and
  // an address without a host, is only logged. Returns whether it was opened.
  bool open(std::string_view link);
  // Whether open() would hand the link to the browser.
  bool canOpen(std::string_view link) const;

  // Opens one of the game's own pages, the resource "pages/NAME", from the installed files. Nothing else is
  // ever opened as a file.
  bool openShippedPage(std::string_view name);

 protected:
  void setWebHost(std::string host) { webHost_ = std::move(host); }

 private:
  std::string resolve(std::string_view link) const;
  virtual bool showInBrowser(const std::string& url) = 0;

  std::string webHost_;
};

}  // namespace platform
