#include "platform/desktop/desktop_app.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <random>

#include "engine/audio/audio_system.h"
#include "engine/render/image_library.h"
#include "engine/render/renderer.h"
#include "engine/render/typeface.h"
#include "engine/resources/sprite_library.h"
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

    // Without its faces the game would run with no text at all. Finding them, reading the sprites, building
    // the first screen and painting its pictures take a while, so all are done while the device and the
    // window open: a window's size is known before it opens, the whole screen's only after. Nothing else
    // touches the fonts, the sprites, the world or the renderer until then. A missing face is the fault
    // named, even where there is no display either.
    const std::shared_future<void> faces =
        std::async(std::launch::async, [] {
          for (const engine::Font font : {engine::Font::Heading, engine::Font::Body})
            engine::capHeightOf(font);
        }).share();
    // Ready for the first frame's pictures. A missing library is reported by what needs it.
    const std::future<void> imageLibrary = std::async(std::launch::async, [] {
      try {
        engine::images();
      } catch (const engine::Error&) {
      }
    });
    std::future<void> sprites = std::async(std::launch::async, engine::readSprites);

    DesktopDevice device(*settings);
    const auto start = [&](ScreenSize size) {
      auto session = std::make_unique<Session>(device, engine::WorldSettings{.seed = std::random_device()(),
                                                                             .screenWidth = size.width,
                                                                             .screenHeight = size.height});
      launch();
      return session;
    };
    std::optional<Window> opened;
    engine::Renderer renderer;  // destroyed before the window, whose textures it holds
    std::future<std::unique_ptr<Session>> started = std::async(std::launch::async, [&, faces] {
      sprites.wait();
      faces.wait();
      if (settings->fullscreen) return std::unique_ptr<Session>();
      std::unique_ptr<Session> session = start(settings->size);
      renderer.paintAhead(session->world(), {settings->size.width, settings->size.height});
      return session;
    });
    try {
      opened.emplace(*settings);
    } catch (const std::exception&) {
      faces.get();
      throw;
    }
    faces.get();
    std::unique_ptr<Session> session = started.get();
    Window& window = *opened;
    if (!session) session = start(window.sizeAtLaunch());
    session->world().audio().openDeviceWhenHeard();
    window.run(*session, renderer);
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
