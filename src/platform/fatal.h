#pragma once

#include <string_view>

namespace platform {

// For what the game cannot run without: logs the reason, and ends the run after this tick as a failure.
void giveUp(std::string_view reason);
bool gaveUp();

}  // namespace platform
