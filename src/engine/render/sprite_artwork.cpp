#include "engine/render/sprite_artwork.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <vector>

#include "engine/render/image_library.h"
#include "engine/resources/sprite_library.h"

namespace engine {
namespace {

constexpr float kUnnoticedStretch = 1.15f;
constexpr float kMostPixelsToSqueeze = 1e6f;
constexpr int kPixelsPerBand = 1 << 17;
constexpr int kMostBands = 8;

SDL_Surface* rasteriseSvg(const SpriteImage& image, const std::string& svg) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = images().loadSizedSvg(source, 0, 0);
  SDL_RWclose(source);
  if (!surface) throw Error("cannot draw the sprite \"{}\": {}", image.name, SDL_GetError());
  return surface;
}

// Into `whole`, within `margin` clear pixels each way. A big picture, such as a backdrop, would take a
// painter alone several frames' time: it is painted in bands side by side, each straight into its rows. The
// bands meet on whole rows, where the rasteriser samples nearly as it would in one piece.
void rasteriseInto(const SpriteImage& image, PixelSize size, int margin, PixelView whole) {
  const int bands = std::min(kMostBands, size.x * size.y / kPixelsPerBand);
  if (bands < 2) {
    SDL_Surface* surface = rasteriseSvg(image, image.toSvg(size));
    if (PixelSize(surface->w, surface->h) == size) return whole.takeInto(surface, PixelSize(margin));
    // The rasteriser rounds the size its own way, and what it makes is brought to the size wanted.
    const Bitmap resized = Bitmap::take(surface).resized(size);
    for (int y = 0; y < size.y; ++y) std::copy_n(&resized.at(0, y), size.x, &whole.at(margin, y + margin));
    return;
  }
  std::vector<std::future<void>> painted;
  for (int band = 0; band < bands; ++band) {
    const int first = size.y * band / bands, next = size.y * (band + 1) / bands;
    painted.push_back(std::async(std::launch::async, [&image, whole, size, first, next, margin] {
      whole.takeInto(rasteriseSvg(image, image.toSvg(size, first, next - first)), {margin, margin + first});
    }));
  }
  for (std::future<void>& band : painted) band.get();
}

Bitmap rasterise(const SpriteImage& image, PixelSize size, int margin) {
  Bitmap whole(size + 2 * margin);
  rasteriseInto(image, size, margin, whole.view());
  return whole;
}

// The rasteriser cannot stretch a stroke, so a distorted picture is drawn in proportion and then squeezed.
bool isSqueezed(const SpriteImage& image, PixelSize size) {
  const Vec2 scale = Vec2(size) / image.bounds.size();
  const auto [lesser, greater] = std::minmax(scale.x, scale.y);
  return greater > lesser * kUnnoticedStretch;
}

Bitmap paintWhole(const SpriteImage& image, PixelSize size, int margin) {
  if (!isSqueezed(image, size)) return rasterise(image, size, margin);
  const Vec2 natural = image.bounds.size();
  const Vec2 scale = Vec2(size) / natural;
  const auto [lesser, greater] = std::minmax(scale.x, scale.y);
  const float affordable = std::max(lesser, std::sqrt(kMostPixelsToSqueeze / (natural.x * natural.y)));
  return rasterise(image, glm::ceil(natural * std::min(greater, affordable)), 0)
      .resized(size)
      .withMargin(margin);
}

// The same inside a clear border a pixel wide, into pixels that may hold anything.
void paintWholeInto(const SpriteImage& image, PixelSize size, PixelView into) {
  std::fill_n(&into.at(0, 0), into.width, Pixel{});
  std::fill_n(&into.at(0, into.height - 1), into.width, Pixel{});
  for (int y = 1; y < into.height - 1; ++y) into.at(0, y) = into.at(into.width - 1, y) = Pixel{};
  if (!isSqueezed(image, size)) return rasteriseInto(image, size, 1, into);
  const Bitmap painted = paintWhole(image, size, 0);
  for (int y = 0; y < size.y; ++y) std::copy_n(&painted.at(0, y), size.x, &into.at(1, y + 1));
}

// How one direction of a sliced picture is filled.
struct Slicing {
  int sourceLength;
  std::vector<Span> spans;
};

Slicing slice(float natural, float wanted, float firstBorder, float lastBorder, int pixels, bool tiled) {
  const float borders = firstBorder + lastBorder;
  if (borders == 0 && !tiled) return {pixels, divide({0, static_cast<float>(pixels)}, pixels)};

  // Borders that do not fit shrink together.
  const float scale = pixels / std::max(wanted, borders);
  const float first = std::round(firstBorder * scale);
  const float last = std::min(std::round(lastBorder * scale), pixels - first);
  const float length = std::max(std::round(natural * scale), first + last + 1);
  const int middle = pixels - static_cast<int>(first + last);

  std::vector<Span> spans = divide({0, first}, static_cast<int>(first));
  if (tiled) {
    for (int i = 0; i < middle; ++i) {
      const float from = first + i % static_cast<int>(length - first - last);
      spans.push_back({from, from + 1});
    }
  } else {
    // Half a pixel in from each end, or the borders would smear into the middle.
    std::ranges::copy(divide({first + 0.5f, length - last - 0.5f}, middle), std::back_inserter(spans));
  }
  std::ranges::copy(divide({length - last, length}, static_cast<int>(last)), std::back_inserter(spans));
  return {static_cast<int>(length), spans};
}

// The slices are joined before they reach the screen, where they would show seams.
Bitmap paintSliced(const SpriteImage& image, Vec2 size, bool tiled, PixelSize pixels) {
  const Vec2 natural = image.bounds.size();
  const Slicing columns = slice(natural.x, size.x, image.slice.left, image.slice.right, pixels.x, tiled);
  const Slicing rows = slice(natural.y, size.y, image.slice.top, image.slice.bottom, pixels.y, tiled);
  return paintWhole(image, {columns.sourceLength, rows.sourceLength}, 0).resampled(columns.spans, rows.spans);
}

}  // namespace

Artwork artworkOf(const SpriteImage& image) {
  return {.key = fmt::format("{}", fmt::ptr(&image)),
          .paint = [&image](PixelSize pixels) { return paintWhole(image, pixels, 1); },
          .paintsAnywhere = true,
          .bordered = true,
          .paintInto = [&image](PixelSize pixels, PixelView into) { paintWholeInto(image, pixels, into); }};
}

Artwork artworkOf(const SpriteImage& image, Vec2 size, bool tiled) {
  const auto& [left, top, right, bottom] = image.slice;
  if (!tiled && left + top + right + bottom == 0) return artworkOf(image);
  return {
      .key = fmt::format("{} {:.2f} {:.2f} {}", fmt::ptr(&image), size.x, size.y, tiled),
      .paint = [&image, size, tiled](PixelSize pixels) { return paintSliced(image, size, tiled, pixels); },
      .paintsAnywhere = true};
}

}  // namespace engine
