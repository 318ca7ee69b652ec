#include "platform/desktop/desktop_app.h"

#include <cstdlib>
#include <random>

#include "engine/audio/audio_system.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/window.h"
#include "platform/fatal.h"
#include "platform/installation.h"

namespace platform {

int runDesktopApp(int argc, const char* const* argv, const std::function<void()>& launch) {
  try {
    mountShippedResources();
    const std::optional<Settings> settings = loadSettings(argc, argv);
    if (!settings) return EXIT_SUCCESS;

    DesktopDevice device(*settings);
    Window window(*settings);
    const auto [width, height] = window.sizeAtLaunch();
    Session session(device, {.seed = std::random_device()(), .screenWidth = width, .screenHeight = height});
    session.world().audio().openDevice();
    launch();
    window.run(session);
    return gaveUp() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "grimsprawl: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace platform
