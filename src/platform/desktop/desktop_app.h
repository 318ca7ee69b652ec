#pragma once

#include <functional>

namespace platform {

// A whole program: reads the settings, opens the device and the window, calls `launch` on the empty world
// and runs until the end. Returns the exit status, having printed what went wrong.
int runDesktopApp(int argc, const char* const* argv, const std::function<void()>& launch);

}  // namespace platform
