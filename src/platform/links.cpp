/*
 * Turns a link or the name of a shipped page into a URL and hands it to showInBrowser(), which a
 * derived class supplies. Links must pass isWebAddress() after resolve(); shipped pages take a
 * separate path, the one place where a file URL is made.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace platform {
namespace {

// isspace() is undefined for negative values, which a plain char can hold for bytes above 127.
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

// A file URL for an absolute path, with everything but unreserved characters and slashes escaped.
std::string fileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  // Works byte by byte, so a space becomes %20 and an é in UTF-8 becomes %C3%A9.
  for (const unsigned char c : file.generic_string()) {
    if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
      url += static_cast<char>(c);
    } else {
      url += fmt::format("%{:02X}", c);
    }
  }
  return url;
}

}  // namespace

bool Links::openShippedPage(std::string_view name) {
  const auto page = engine::resources::locate(fmt::format("pages/{}", name));
  if (!page || page->extension() != ".html") {
    engine::logError(fmt::format("The game's page \"{}\" is missing", name));
    return false;
  }
  if (showInBrowser(fileUrl(std::filesystem::absolute(*page)))) return true;
  engine::logInfo(fmt::format("The page \"{}\" was not opened", name));
  return false;
}

std::string Links::resolve(std::string_view link) const {
  constexpr std::string_view kStoreScheme = "market://";
  if (!link.starts_with(kStoreScheme)) return std::string(link);
  return fmt::format("https://{}/store/apps/{}", webHost_, link.substr(kStoreScheme.size()));
}

bool Links::canOpen(std::string_view link) const { return isWebAddress(resolve(link)); }

bool Links::open(std::string_view link) {
  const std::string url = resolve(link);
  if (isWebAddress(url) && showInBrowser(url)) return true;
  engine::logInfo(fmt::format("The link \"{}\" was not opened", link));
  return false;
}

}  // namespace platform
