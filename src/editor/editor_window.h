#pragma once

#include <filesystem>
#include <functional>

namespace editor {

// The editor's window, its controls and its loop, until the window is closed. `play` runs a saved level in
// the real game. Returns the exit status.
int runEditorWindow(const std::filesystem::path& workingFolder,
                    const std::function<void(int level, const std::filesystem::path& file)>& play);

}  // namespace editor
