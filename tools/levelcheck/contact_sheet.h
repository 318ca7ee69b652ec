#pragma once

#include <filesystem>
#include <vector>

namespace levelcheck {

struct SheetFrame {
  int level = 0;
  std::filesystem::path picture;  // the level's first frame
};

// One picture of the frames in a grid, each with its level number, written as a PNG.
void drawContactSheet(const std::filesystem::path& file, const std::vector<SheetFrame>& frames);

}  // namespace levelcheck
