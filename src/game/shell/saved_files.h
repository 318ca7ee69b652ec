#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Files in the data folder, by name. A failure raises an Error that names the file.
namespace game::saved {

std::filesystem::path pathOf(std::string_view name);
bool exists(std::string_view name);
std::string read(std::string_view name);

// A crash or a full disk leaves the old content or the new, never a part of either.
void write(std::string_view name, std::string_view content);

// Renames a damaged file to a name not yet in use, and returns that.
std::string setAside(std::string_view name);

}  // namespace game::saved
