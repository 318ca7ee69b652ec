#pragma once

#include <optional>
#include <span>

#include "game/common.h"

namespace game {

struct LabTint {
  int lab;
  Color color;
};

// The tint that the table gives the present level's lab, if any.
std::optional<Color> tintForThisLab(std::span<const LabTint> table);

}  // namespace game
