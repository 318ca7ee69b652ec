#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace engine {

enum class Font { Heading, Body };

// Measures are in ems, and the same at every resolution. All raise an Error when the font is not installed.
float widthOf(Font font, const std::string& line);
float capHeightOf(Font font);

// One line of text as coverage, in the bitmap's alpha.
struct Lettering {
  Bitmap bitmap;
  int baseline;  // from the top
};

// With an `outline`, in pixels, it is the rounded stroke along the letters' edges, reaching that far each
// way.
Lettering letter(Font font, const std::string& line, int pixelsPerEm, int outline);

}  // namespace engine
