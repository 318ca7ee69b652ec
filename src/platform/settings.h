#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

// From text such as "1280x720". Raises an Error for anything else.
ScreenSize parseScreenSize(std::string_view text);

// What can be configured. resources/settings.conf holds the defaults and explains each.
struct Settings {
  std::filesystem::path dataFolder;
  std::vector<std::filesystem::path> legacyFolders;  // where earlier installations kept their files
  ScreenSize size;
  bool fullscreen = false;
  bool offline = false;
  bool interstitials = false;
  std::string country;
  std::string cipherKey;

  // Empty when there is none.
  std::string webHost;
  std::string imageHost;
  std::string catalogueHost;
  std::string feedbackUrl;
  std::string bannerUrl;  // the store page of the game that the menus promote

  std::string appId;
  std::string developerId;
  std::string catalogueId;
  std::string socialAppId;
  std::string labPassProduct;
  std::string zombiePackPrefix;
};

// The defaults alone. The resources must be mounted.
Settings shippedSettings();

// The flags, over the user's file, over the window as it was left, over the defaults. Nothing if the flags
// only asked for the help or the version, which has then been printed. Raises an Error that names the faulty
// flag or file.
std::optional<Settings> loadSettings(int argc, const char* const* argv);

// Keeps the window's size out of full screen, and whether it was in full screen, for the next launch.
// Failing to is only logged.
void rememberWindow(ScreenSize windowed, bool fullscreen);

}  // namespace platform
