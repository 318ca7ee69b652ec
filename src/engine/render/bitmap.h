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

// What of a picture hides whatever lies behind it.
struct Solidity {
  bool opaque = false;
  Rows rows;                     // the longest run of rows that do
  std::vector<Columns> columns;  // for each row, its longest run of pixels that do
};

// Pixels held elsewhere, such as in a texture, row by row from the top with no gap between rows.
struct PixelView {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;

  Pixel& at(int x, int y) const { return pixels[y * width + x]; }
  // Frees the surface, whose top left corner goes at `corner`, where it must fit.
  void takeInto(SDL_Surface* surface, PixelSize corner) const;
  Solidity solidity(int margin = 0) const;
  // Colours the clear pixels beside painted ones, inside a clear border a pixel wide.
  void softenBorder() const;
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
  // The same, into this bitmap with the surface's top left corner at `corner`, where it must fit.
  void takeInto(SDL_Surface* surface, PixelSize corner);

  PixelSize size() const { return {width, height}; }
  PixelView view() { return {pixels.data(), width, height}; }
  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
  // Of what lies within `margin` of the edges, in one pass.
  Solidity solidity(int margin = 0) const;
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
  // The same for one painted inside a clear border already, in place and so without a copy.
  void softenBorder();
  // Within `margin` clear pixels each way.
  Bitmap withMargin(int margin) const&;
  Bitmap withMargin(int margin) &&;  // without a copy when there is none
};

}  // namespace engine
