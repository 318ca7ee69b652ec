#include "platform/desktop/desktop_app.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <future>
#include <optional>
#include <random>

#include "engine/audio/audio_system.h"
#include "engine/render/typeface.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/window.h"
#include "platform/fatal.h"
#include "platform/installation.h"

namespace platform {

namespace {

// Started from the desktop, the game has no terminal to print to: once the settings are read, what stopped
// it is shown in a box as well.
void tellPlayer(std::string_view reason, const std::filesystem::path& dataFolder) {
  const std::string text = explainFailure(reason, dataFolder);
  fmt::print(stderr, "grimsprawl: {}\n", text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Grimsprawl", text.c_str(), nullptr);
}

// Pictures come and go by the megabyte. Left to itself, malloc raises this threshold as big blocks are freed
// and then serves them from heaps that it seldom gives back, so the game would keep what every screen ever
// needed.
constexpr int kOwnMappingFrom = 128 * 1024;

}  // namespace

int runDesktopApp(int argc, const char* const* argv, const std::function<void()>& launch) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  std::optional<Settings> settings;
  try {
    mountShippedResources();
    settings = loadSettings(argc, argv);
    if (!settings) return EXIT_SUCCESS;

    // Without its faces the game would run with no text at all. Finding them takes a while, so they are
    // looked for while the window opens, and nothing else uses the fonts until then. A missing face is the
    // fault named, even where there is no display either.
    std::future<void> faces = std::async(std::launch::async, [] {
      for (const engine::Font font : {engine::Font::Heading, engine::Font::Body}) engine::capHeightOf(font);
    });
    DesktopDevice device(*settings);
    std::optional<Window> opened;
    try {
      opened.emplace(*settings);
    } catch (const std::exception&) {
      faces.get();
      throw;
    }
    faces.get();
    Window& window = *opened;
    const auto [width, height] = window.sizeAtLaunch();
    Session session(device, {.seed = std::random_device()(), .screenWidth = width, .screenHeight = height});
    session.world().audio().openDevice();
    launch();
    window.run(session);
    rememberWindow(window.windowedSize(), window.fullscreen());
    if (!gaveUp()) return EXIT_SUCCESS;
    tellPlayer(reasonForGivingUp(), settings->dataFolder);
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    if (settings) {
      tellPlayer(failure.what(), settings->dataFolder);
    } else {
      fmt::print(stderr, "grimsprawl: {}\n", failure.what());
    }
    return EXIT_FAILURE;
  }
}

}  // namespace platform
