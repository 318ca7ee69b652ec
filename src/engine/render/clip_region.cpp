/*
 * Intersects, in world space, the boxes of the enabled regions on an object's ancestors; the walk
 * starts at the parent, so a region does not confine its own object.
 */
#include "engine/render/clip_region.h"

#include "engine/scene/object.h"

namespace engine {

REGISTER_COMPONENT(ClipRegion);

void ClipRegion::load(const Fields& fields) {
  area = Rect::around(fields.get("offset", Vec2(0)), fields.require<Vec2>("size"));
}

std::optional<Rect> clipOf(const Object& object) {
  std::optional<Rect> clip;
  for (ObjectRef above = object.parent(); above; above = above->parent()) {
    const auto region = above->get<ClipRegion>();
    if (!region || !region->enabled()) continue;
    const Rect area = above->frame().bounds(region->area);
    // Regions that do not overlap leave min beyond max, which is still distinct from null, the
    // answer for an unconfined object.
    clip = clip ? Rect{glm::max(clip->min, area.min), glm::min(clip->max, area.max)} : area;
  }
  return clip;
}

}  // namespace engine
