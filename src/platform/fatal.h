#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// For what the game cannot run without: logs the reason, and ends the run after this tick as a failure.
void giveUp(std::string_view reason);
bool gaveUp();
const std::string& reasonForGivingUp();

// What to tell a player whose game stopped for `reason`: a full disk is named as such, with the folder.
std::string explainFailure(std::string_view reason, const std::filesystem::path& dataFolder);

}  // namespace platform
