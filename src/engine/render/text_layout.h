#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/typeface.h"

namespace engine {

// All that decides where a text's letters stand. Text explains the fields.
struct TextSetting {
  std::string text;
  Font font;
  float size;
  Vec2 pivot;  // from the block's lower left (0, 0) to its upper right (1, 1)
  float lineSpacing;
  float outline;
  Vec2 box;
  bool wrap;

  bool operator==(const TextSetting&) const = default;
};

// A text broken into lines and fitted to its box, in local units.
struct TextLayout {
  struct Line {
    std::string text;
    Vec2 start;  // the left end of its baseline
    float width;
  };

  explicit TextLayout(TextSetting setting);

  // The block, with room for accents and descenders.
  Rect paintedArea() const;
  Bitmap paint(PixelSize pixels, Color fill, Color outline) const;

  TextSetting setting;
  float em;  // after shrinking
  std::vector<Line> lines;
  Rect block;  // each line is an em high, with its capitals in the middle; the outline is inside
};

}  // namespace engine
