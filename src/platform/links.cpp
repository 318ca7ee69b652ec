#include "platform/links.h"

#include <regex>

#include "engine/core/log.h"

namespace platform {

bool Links::open(std::string_view link) {
  constexpr std::string_view kStoreScheme = "market://";
  static const std::regex kWebAddress(R"(https?://[^/?#\s]\S*)");

  const std::string url = link.starts_with(kStoreScheme) ? fmt::format("https://{}/store/apps/{}", webHost_,
                                                                       link.substr(kStoreScheme.size()))
                                                         : std::string(link);
  if (std::regex_match(url, kWebAddress) && showInBrowser(url)) return true;
  engine::logInfo(fmt::format("The link \"{}\" was not opened", link));
  return false;
}

}  // namespace platform
