#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

// What lies under this object is neither drawn nor tapped outside `area`.
class ClipRegion : public Component {
 public:
  Rect area;  // local

  void load(const Fields& fields) override;
};

// The part of the world that `object` is confined to by the regions above it, if any.
std::optional<Rect> clipOf(const Object& object);

}  // namespace engine
