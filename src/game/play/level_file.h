#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

inline constexpr std::string_view kLevelObjectFolder = "LC_Objects/";

// One placed template. Some contraptions read parameters from their rotation and scale.
struct LevelObject {
  std::string name;
  engine::Vec3 position{0};
  engine::Vec3 rotation{0};
  engine::Vec3 scale{1};

  bool operator==(const LevelObject&) const = default;
};

// A level's objects, in the order they are built. docs/levels.md describes the file.
struct LevelFile {
  std::vector<LevelObject> objects;
  std::vector<std::string> faults;  // one for each object that was unreadable, and so is left out

  // These raise an Error if there is no such file, or it is no level at all.
  static LevelFile parse(std::string_view xml, std::string_view fileName);
  static LevelFile load(int level);

  std::string toXml() const;
};

// "Levels/Level-7", or "SeasonalLevels/Level-241" for a seasonal level.
std::string levelResourcePath(int level);

}  // namespace game
