#pragma once

#include "engine/render/texture_cache.h"

namespace engine {

struct SpriteImage;

// The picture as it was drawn.
Artwork artworkOf(const SpriteImage& image);
// The picture brought to `size`, in world units: its sliced borders as they are, its middle stretched or
// tiled.
Artwork artworkOf(const SpriteImage& image, Vec2 size, bool tiled);

}  // namespace engine
