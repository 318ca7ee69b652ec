#include "platform/links.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace platform {
namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// http or https, a host, and no blank anywhere.
bool isWebAddress(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (!url.starts_with(scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    return !rest.empty() && std::string_view("/?#").find(rest.front()) == std::string_view::npos &&
           std::ranges::none_of(rest, isBlank);
  }
  return false;
}

}  // namespace

bool Links::open(std::string_view link) {
  constexpr std::string_view kStoreScheme = "market://";
  const std::string url = link.starts_with(kStoreScheme) ? fmt::format("https://{}/store/apps/{}", webHost_,
                                                                       link.substr(kStoreScheme.size()))
                                                         : std::string(link);
  if (isWebAddress(url) && showInBrowser(url)) return true;
  engine::logInfo(fmt::format("The link \"{}\" was not opened", link));
  return false;
}

}  // namespace platform
