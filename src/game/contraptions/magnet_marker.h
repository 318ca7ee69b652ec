#pragma once

#include <optional>

#include "game/common.h"

namespace game {

// Where a weapon wears the magnet power's field, in its own space. What is left out stays as the template has
// it.
struct MagnetMarker {
  Vec3 at{0};
  std::optional<Vec3> scale;
  std::optional<float> particleSize;
  std::optional<float> radius;
};

void attachMagnetMarker(ObjectRef holder, const MagnetMarker& marker);
// If it has one.
void removeMagnetMarker(ObjectRef holder);

}  // namespace game
