/*
 * Builds the settings in layers, each written over the last: the shipped file, the remembered
 * window, the player's file, then the flags. A layer changes only what its source names, so the
 * order of the calls in loadSettings() decides what wins. rememberWindow() writes the file that
 * the next launch reads as the second layer.
 */
#include "platform/settings.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/resources.h"
#include "platform/installation.h"

namespace platform {
namespace {

using engine::Error;

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr std::size_t kCipherKeyLength = 32;

// CLI11 takes an empty string as approval and any other text as the error to show.
std::string checkCipherKey(const std::string& key) {
  const bool valid = key.size() == kCipherKeyLength && key.find_first_not_of("0123456789") == key.npos;
  return valid ? "" : fmt::format("must be {} decimal digits", kCipherKeyLength);
}

// One source of settings. It changes only those that it names.
class Layer : public CLI::App {
 public:
  // The options keep references into settings, which must outlive this object.
  explicit Layer(Settings& settings) : CLI::App("Fire zombies from a cannon.", "grimsprawl") {
    // An unknown name in a settings file is an error, so a misspelt option does not go unnoticed.
    allow_config_extras(CLI::config_extras_mode::error);
    add_option("--data-dir", settings.dataFolder, "Where progress is saved");
    add_option_function<std::string>(
        "--size", [&settings](const std::string& text) { settings.size = parseScreenSize(text); },
        "The window's size, as in 1280x720");
    // The name after "!" is the opposite flag, and sets false.
    add_flag("--fullscreen,!--windowed", settings.fullscreen, "Fill the screen; F11 switches in play");
    add_flag("--offline,!--online", settings.offline, "Behave as if there were no network");
    add_flag("--interstitials,!--no-interstitials", settings.interstitials, "Show tip cards between levels");
    add_option("--country", settings.country, "A two-letter code, in place of the locale's");

    // Applies to the options added after it, and puts them under their own heading in the help.
    option_defaults()->group("For distributors");
    add_option("--legacy-folders", settings.legacyFolders, "Where to look for an earlier installation");
    add_option("--cipher-key", settings.cipherKey, "Enciphers the backup files")->check(checkCipherKey);
    add_option("--web-host", settings.webHost, "Serves the store's and the game's pages");
    add_option("--image-host", settings.imageHost, "Serves the pictures of shared stories");
    add_option("--banner-url", settings.bannerUrl, "The store page of the promoted game");
    add_option("--catalogue-host", settings.catalogueHost, "Serves the shop's catalogue");
    add_option("--feedback-url", settings.feedbackUrl, "Receives the feedback form");
    add_option("--app-id", settings.appId, "The game's id in the store");
    add_option("--developer-id", settings.developerId, "The maker's id in the store");
    add_option("--catalogue-id", settings.catalogueId, "The game's id on the catalogue's host");
    add_option("--social-app-id", settings.socialAppId, "The game's id in the social network");
    add_option("--lab-pass-product", settings.labPassProduct, "The lab pass's product id");
    add_option("--zombie-pack-prefix", settings.zombiePackPrefix, "How the zombie packs' product ids begin");
  }
};

void applyFile(const std::filesystem::path& file, Settings& settings) {
  std::ifstream stream(file);
  if (!stream) throw Error("cannot read the settings file {}", file.string());
  try {
    Layer(settings).parse_from_stream(stream);
  } catch (const std::exception& failure) {
    // The file's name goes in front, since the same options can come from the shipped file or the
    // player's.
    throw Error("{}: {}", file.string(), failure.what());
  }
}

std::filesystem::path windowFile() { return userStateFolder() / "window.conf"; }

// The game writes this file itself, so one that it cannot read is stale, and passed over.
void applyRememberedWindow(Settings& settings) {
  std::ifstream stream(windowFile());
  if (!stream) return;
  // Parsing goes to a copy: if the size is good but the next line is not, neither reaches
  // settings.
  Settings remembered = settings;
  CLI::App file;
  // Only two options are known here, and other names are skipped, not refused as in Layer.
  file.allow_config_extras(CLI::config_extras_mode::ignore);
  file.add_option_function<std::string>(
      "--size", [&remembered](const std::string& text) { remembered.size = parseScreenSize(text); });
  file.add_flag("--fullscreen", remembered.fullscreen);
  try {
    file.parse_from_stream(stream);
  } catch (const std::exception& failure) {
    engine::logInfo(fmt::format("{} is passed over: {}", windowFile().string(), failure.what()));
    return;
  }
  settings.size = remembered.size;
  settings.fullscreen = remembered.fullscreen;
}

}  // namespace

ScreenSize parseScreenSize(std::string_view text) {
  const auto side = [text](std::string_view digits) {
    // Text that is no number becomes 0, which is below the smallest side and so refused with the
    // same message.
    const int pixels = engine::parseInt(digits).value_or(0);
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
    throw Error("--size: \"{}\" is not a size like 1280x720, with sides from {} to {}", text, kSmallestSide,
                kLargestSide);
  };
  const std::size_t cross = text.find('x');
  // For "1280x720" cross is 4, giving "1280" and "720". For "800" it is npos: the first side is
  // the whole text, while the second is empty and raises the Error.
  return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

Settings shippedSettings() {
  const auto file = engine::resources::locate("settings");
  if (!file) throw Error("settings.conf is missing from the game's resources");
  Settings settings;
  applyFile(*file, settings);
  return settings;
}

std::optional<Settings> loadSettings(int argc, const char* const* argv) {
  Settings settings = shippedSettings();
  applyRememberedWindow(settings);
  const std::filesystem::path userFile = userConfigFolder() / "settings.conf";
  // This file is optional, while applyFile() raises an Error for a missing one.
  if (std::error_code ignored; exists(userFile, ignored)) applyFile(userFile, settings);

  Layer flags(settings);
  flags.set_version_flag("--version", std::string(appVersion()));
  flags.footer(fmt::format("The same options are read from {}, as in: size = 1920x1080", userFile.string()));
  try {
    // Success, thrown for --help and --version, derives from ParseError and so must be caught
    // first.
    flags.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Prints the text asked for; it does not end the process.
    flags.exit(request);
    return {};
  } catch (const CLI::ParseError& failure) {
    throw Error("{} (--help lists the options)", failure.what());
  }
  // Filled in last, so that any layer can name the folder.
  if (settings.dataFolder.empty()) settings.dataFolder = userDataFolder();
  return settings;
}

void rememberWindow(ScreenSize windowed, bool fullscreen) {
  const std::filesystem::path file = windowFile();
  std::error_code failure;
  // A failure here needs no test of its own: the stream then fails to open, and the check after
  // flush() reports it.
  create_directories(file.parent_path(), failure);
  std::ofstream stream(file);
  // The names must match the options in applyRememberedWindow(), and the size the form that
  // parseScreenSize() takes.
  stream << fmt::format(
      "# How the window was left. The settings file and the flags override it.\n"
      "size = {}x{}\nfullscreen = {}\n",
      windowed.width, windowed.height, fullscreen);
  if (!stream.flush()) engine::logInfo(fmt::format("cannot keep the window's size in {}", file.string()));
}

}  // namespace platform
