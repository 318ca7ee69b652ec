#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/resources/fields.h"

namespace engine {

inline constexpr float kSvgUnitsPerWorldUnit = 100;

struct SpriteCollection;

// One <symbol> of a collection. The origin of its viewBox is its pivot.
struct SpriteImage {
  std::string name;
  const SpriteCollection* collection = nullptr;
  int index = 0;
  Rect bounds;  // in world units, y up
  // The borders that keep their size when the sprite is stretched, in world units.
  struct {
    float left = 0, top = 0, right = 0, bottom = 0;
  } slice;
  const Fields* symbol = nullptr;

  // A self-contained SVG document of this picture at that size, in the subset that the rasteriser reads.
  std::string toSvg(Vec2 pixels) const;
  // Only the rows from `firstRow` on, of the picture at that size, so that bands can be painted side by side.
  std::string toSvg(Vec2 pixels, int firstRow, int rows) const;
};

// One file of sprites/.
struct SpriteCollection {
  std::string name;
  std::deque<SpriteImage> images;
  std::map<std::string, const Fields*, std::less<>> elementsById;

  const SpriteImage* find(std::string_view imageName) const;
};

// Reads every sprite file now, rather than when the first sprite is looked for.
void readSprites();

// These return null for an unknown name. What they return lives as long as the program.
const SpriteCollection* findSpriteCollection(std::string_view name);
// Looks in `preferred` first, then in every collection. "collection:name" looks in that one only.
const SpriteImage* findSpriteImage(std::string_view name, const SpriteCollection* preferred = nullptr);

}  // namespace engine
