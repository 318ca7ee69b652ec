#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

using PixelSize = glm::ivec2;

// Alpha is not multiplied in. The order is the one that SDL copies fastest.
struct Pixel {
  uint8_t b = 0, g = 0, r = 0, a = 0;

  static Pixel of(Color color);
  bool operator==(const Pixel&) const = default;
};

// A stretch of a bitmap's columns or rows. It may begin and end inside a pixel.
struct Span {
  float from;
  float to;
};

// `count` equal spans that together make `whole`.
std::vector<Span> divide(Span whole, int count);

// Rows [first, last) of a picture.
struct Rows {
  int first = 0;
  int last = 0;
};

// Columns [first, last) of a row.
struct Columns {
  int first = 0;
  int last = 0;
};

// A picture in memory, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = {});
  // Frees the surface. Given null, raises SDL's last error.
  static Bitmap take(SDL_Surface* surface);

  PixelSize size() const { return {width, height}; }
  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
  bool opaque() const;
  // The longest run of rows that hide whatever lies behind them.
  Rows solidRows() const;
  // For each row, its longest run of pixels that hide whatever lies behind them.
  std::vector<Columns> solidColumns() const;
  // For each square of `side` pixels, row by row, whether it is clear together with the row and the column
  // after it, which a filter sampling in it reaches.
  std::vector<uint8_t> clearSquares(int side) const;

  // One pixel for each column and row given: the average of what lies there.
  Bitmap resampled(std::span<const Span> columns, std::span<const Span> rows) const;
  Bitmap resized(PixelSize size) const&;
  Bitmap resized(PixelSize size) &&;  // without a copy when it has that size
  // Fit for filtering: one clear pixel wider on each side, so that a turned edge is smooth, and with clear
  // pixels coloured like their neighbours, so that no dark fringe shows.
  Bitmap withSoftBorder() const;
};

}  // namespace engine
