#pragma once

#include <filesystem>
#include <string_view>

// Where the program and its user keep things.
namespace platform {

std::string_view appVersion();

// Mounts the resources of the install prefix, or of the source tree that the program was built in.
void mountShippedResources();

// The game's own folders under the XDG base directories. They may not exist yet.
std::filesystem::path userDataFolder();
std::filesystem::path userConfigFolder();
std::filesystem::path userStateFolder();

}  // namespace platform
