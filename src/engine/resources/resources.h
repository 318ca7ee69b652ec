#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read-only files shipped with the program. A resource path is relative to a mounted folder,
// has no extension and ignores case: "Levels/Level-1" is the file Levels/Level-1.xml.
namespace engine::resources {

// Adds a folder's files. They hide those of the same path mounted before.
void mount(const std::filesystem::path& folder);

// Lets `file` stand in for the resource at `path`.
void substitute(std::string_view path, const std::filesystem::path& file);

std::optional<std::filesystem::path> locate(std::string_view path);

// The paths of all resources below `folder`, in lower case and sorted.
std::vector<std::string> list(std::string_view folder);

// The content of a resource. Raises an Error naming it when it is missing or unreadable.
std::string read(std::string_view path);

// Changes whenever a path may have come to mean another file, so that caches know to start again.
int revision();

}  // namespace engine::resources
