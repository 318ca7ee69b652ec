/*
 * Prepares pictures in memory for drawing: takes over SDL surfaces, resamples them, finds their
 * solid and clear parts and readies their borders for filtering. A Bitmap owns its pixels, and
 * lends them to a PixelView for the work that must also run on memory held elsewhere. Resampling
 * first turns each span into a list of weighted source pixels, then combines one list of columns
 * with one of rows for each pixel of the result.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Tap {
  int index;
  float weight;
};

// The source pixels under each span. Widening a span to one pixel makes enlarging a linear blend.
std::vector<std::vector<Tap>> tapsOf(std::span<const Span> spans, int limit) {
  std::vector<std::vector<Tap>> all;
  for (const Span& span : spans) {
    const float width = std::max(span.to - span.from, 1.0f);
    // Widening keeps the middle in place. The span 0 to 0.5 becomes -0.25 to 0.75, which takes
    // 0.25 from pixel -1, clamped to pixel 0, and 0.75 from pixel 0.
    const float from = (span.from + span.to - width) / 2;
    std::vector<Tap>& taps = all.emplace_back();
    for (float edge = std::floor(from); edge < from + width; ++edge) {
      // The span 0.5 to 2.5 covers 0.5, 1 and 0.5 of three pixels, giving weights of 0.25, 0.5 and
      // 0.25. The weights of a span add up to 1.
      const float covered = std::min(edge + 1, from + width) - std::max(edge, from);
      taps.push_back({std::clamp(static_cast<int>(edge), 0, limit - 1), covered / width});
    }
  }
  return all;
}

// Adding a half makes the cast round instead of cutting off. The value must already lie within 0
// to 255.
uint8_t toByte(float value) { return static_cast<uint8_t>(value + 0.5f); }

Pixel average(const Bitmap& source, const std::vector<Tap>& columns, const std::vector<Tap>& rows) {
  float blue = 0, green = 0, red = 0, alpha = 0;
  for (const Tap& row : rows) {
    const Pixel* line = &source.at(0, row.index);
    for (const Tap& column : columns) {
      const Pixel& pixel = line[column.index];
      // Colour counts by its alpha, so clear pixels do not darken the result: opaque red and clear
      // black, half each, give full red at alpha 128.
      const float weight = row.weight * column.weight * pixel.a;
      blue += weight * pixel.b;
      green += weight * pixel.g;
      red += weight * pixel.r;
      alpha += weight;
    }
  }
  // Where all is clear there is no colour to average, and the division below would be by zero.
  if (alpha == 0) return {};
  return {toByte(blue / alpha), toByte(green / alpha), toByte(red / alpha), toByte(alpha)};
}

}  // namespace

Pixel Pixel::of(Color color) {
  const Color bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f;
  return {toByte(bytes.b), toByte(bytes.g), toByte(bytes.r), toByte(bytes.a)};
}

std::vector<Span> divide(Span whole, int count) {
  std::vector<Span> spans;
  for (int i = 0; i < count; ++i) {
    const float step = (whole.to - whole.from) / count;
    // Both ends are computed from the index, not summed up, so rounding errors do not pile up
    // along the row.
    spans.push_back({whole.from + step * i, whole.from + step * (i + 1)});
  }
  return spans;
}

Bitmap::Bitmap(PixelSize size, Pixel fill) : width(size.x), height(size.y), pixels(size.x * size.y, fill) {}

Bitmap Bitmap::take(SDL_Surface* surface) {
  if (!surface) throw Error("cannot make a picture: {}", SDL_GetError());
  Bitmap bitmap({surface->w, surface->h});
  bitmap.takeInto(surface, {0, 0});
  return bitmap;
}

void Bitmap::takeInto(SDL_Surface* surface, PixelSize corner) { view().takeInto(surface, corner); }

void PixelView::takeInto(SDL_Surface* surface, PixelSize corner) const {
  if (!surface) throw Error("cannot make a picture: {}", SDL_GetError());
  // Straight into place, without a converted copy between: a large picture is several megabytes.
  const int w = surface->w, h = surface->h, pitch = width * static_cast<int>(sizeof(Pixel));
  if (corner.x < 0 || corner.y < 0 || corner.x + w > width || corner.y + h > height) {
    // The surface belongs to this call even when it fails. Its size was copied out before, so the
    // message can still use it.
    SDL_FreeSurface(surface);
    throw Error("cannot make a picture: {}x{} does not fit at {} {}", w, h, corner.x, corner.y);
  }
  Pixel* into = &at(corner.x, corner.y);
  // The conversion stands last in the chain, so it runs only on surfaces that suit it, and its
  // failure leads to the slower way below instead of an error.
  const bool converted = !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_MUSTLOCK(surface) &&
                         !SDL_HasColorKey(surface) &&
                         SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch,
                                           SDL_PIXELFORMAT_BGRA32, into, pitch) == 0;
  if (converted) {
    SDL_FreeSurface(surface);
    return;
  }
  // A palette, a colour key or pixels that must be unpacked first need SDL's own conversion.
  SDL_Surface* unpacked = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0);
  SDL_FreeSurface(surface);
  if (!unpacked) throw Error("cannot make a picture: {}", SDL_GetError());
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_BGRA32, unpacked->pixels, unpacked->pitch, SDL_PIXELFORMAT_BGRA32,
                    into, pitch);
  SDL_FreeSurface(unpacked);
}

Solidity Bitmap::solidity(int margin) const {
  // A PixelView has no read-only form. The cast holds only as long as solidity writes nothing.
  return PixelView{const_cast<Pixel*>(pixels.data()), width, height}.solidity(margin);
}

Solidity PixelView::solidity(int margin) const {
  const int across = width - 2 * margin, down = height - 2 * margin;
  Solidity solid{.columns = std::vector<Columns>(down)};
  Rows run;
  for (int y = 0; y < down; ++y) {
    const Pixel* row = &at(margin, y + margin);
    Columns& longest = solid.columns[y];
    for (int x = 0, first = 0; x < across; ++x) {
      // A pixel that is not fully opaque moves the start of the run past itself. With pixels 0, 1
      // and 3 to 6 solid, the longest run ends up as [3, 7); of equal runs the first is kept.
      if (row[x].a != 255) {
        first = x + 1;
      } else if (x + 1 - first > longest.last - longest.first) {
        longest = {first, x + 1};
      }
    }
    // A row with a gap ends the run of solid rows, and the next one can begin only below it.
    if (longest.last - longest.first < across) {
      run = {y + 1, y + 1};
      continue;
    }
    run.last = y + 1;
    if (run.last - run.first > solid.rows.last - solid.rows.first) solid.rows = run;
  }
  solid.opaque = solid.rows.last - solid.rows.first == down;
  return solid;
}

Bitmap Bitmap::resampled(std::span<const Span> columns, std::span<const Span> rows) const {
  // The lists are made once for each column and row and then paired: a result of 100 by 50 needs
  // 150 of them, not 5000.
  const auto columnTaps = tapsOf(columns, width);
  const auto rowTaps = tapsOf(rows, height);
  Bitmap result(PixelSize(columns.size(), rows.size()));
  Pixel* next = result.pixels.data();
  for (const auto& row : rowTaps) {
    for (const auto& column : columnTaps) {
      // Borders and tiles take whole pixels, which need no blending.
      const bool whole = row.size() == 1 && column.size() == 1 && row[0].weight == 1 && column[0].weight == 1;
      *next++ = whole ? at(column[0].index, row[0].index) : average(*this, column, row);
    }
  }
  return result;
}

Bitmap Bitmap::resized(PixelSize wanted) const& {
  if (wanted == size()) return *this;
  const Vec2 whole = size();
  return resampled(divide({0, whole.x}, wanted.x), divide({0, whole.y}, wanted.y));
}

Bitmap Bitmap::resized(PixelSize wanted) && {
  if (wanted == size()) return std::move(*this);
  return std::as_const(*this).resized(wanted);
}

std::vector<uint8_t> Bitmap::clearSquares(int side) const {
  // Rounded up, so that a last, partial square counts: a width of 17 with a side of 8 makes 3.
  const int across = (width + side - 1) / side, down = (height + side - 1) / side;
  std::vector<uint8_t> clear(static_cast<std::size_t>(across) * down, 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y).a == 0) continue;
      // A pixel is reached from its own square and from those before it, across and down.
      for (const int row : {y / side, (y - 1) / side}) {
        for (const int column : {x / side, (x - 1) / side}) {
          // With a side of 8, the pixel at x 8 marks squares 1 and 0, the one at x 9 only square
          // 1. A negative index arises only for a side of 1, since (0 - 1) / 8 is 0.
          if (row >= 0 && column >= 0) clear[row * across + column] = 0;
        }
      }
    }
  }
  return clear;
}

Bitmap Bitmap::withSoftBorder() const {
  // The margin supplies the clear border that softenBorder relies on.
  Bitmap result = withMargin(1);
  result.softenBorder();
  return result;
}

void Bitmap::softenBorder() { view().softenBorder(); }

void PixelView::softenBorder() const {
  // Only clear pixels change, and only in colour, so what is read is what was painted.
  const auto bleed = [](const Pixel& from, Pixel& to) {
    // Alpha stays 0, so a clear pixel beside several painted ones takes the colour of the last to
    // reach it.
    if (to.a == 0) to = {from.b, from.g, from.r, 0};
  };
  const int stride = width;
  // The outermost pixels are not visited as sources, so the eight neighbours written to below lie
  // inside the view.
  for (int y = 1; y < height - 1; ++y) {
    Pixel* pixel = &at(1, y);
    for (const Pixel* end = pixel + width - 2; pixel != end; ++pixel) {
      // With all four direct neighbours painted there is nothing to do here: a clear pixel at a
      // corner lies beside two of those, and they colour it.
      if (pixel->a == 0 || (pixel[-1].a && pixel[1].a && pixel[-stride].a && pixel[stride].a)) continue;
      for (const int step : {-stride - 1, -stride + 1, stride - 1, stride + 1, -stride, stride, -1, 1}) {
        bleed(*pixel, pixel[step]);
      }
    }
  }
}

Bitmap Bitmap::withMargin(int margin) const& {
  Bitmap result(size() + 2 * margin);
  for (int y = 0; y < height; ++y) std::copy_n(&at(0, y), width, &result.at(margin, y + margin));
  return result;
}

Bitmap Bitmap::withMargin(int margin) && {
  if (margin == 0) return std::move(*this);
  return std::as_const(*this).withMargin(margin);
}

}  // namespace engine
