#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kLongestSide = 4094;  // with its border, what every graphics card takes
constexpr int kFramesToSettle = 5;
constexpr int kFramesKept = 600;
constexpr int kFramesBetweenSweeps = 60;
// A stand-in may be this much smaller or larger than it is seen before it blurs or shimmers.
constexpr float kSmallestStandIn = 0.75f;
constexpr float kLargestStandIn = 2;
constexpr float kRoomToGrow = 1.4f;

bool canStandIn(PixelSize size, PixelSize seen) {
  const Vec2 ratio = Vec2(size) / Vec2(seen);
  return std::min(ratio.x, ratio.y) >= kSmallestStandIn && std::max(ratio.x, ratio.y) <= kLargestStandIn;
}

}  // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

TextureCache::TextureCache(SDL_Renderer* renderer, bool still) : renderer_(renderer), still_(still) {}

const Texture& TextureCache::get(const Artwork& artwork, PixelSize seen, bool withBitmap) {
  Texture& texture = choose(entries_[artwork.key], artwork, glm::min(seen, kLongestSide));
  texture.lastUsed = frame_;
  if (withBitmap && !texture.keepsBitmap) {
    texture.keepsBitmap = true;
    // One still being painted keeps its own as it is stored.
    if (!texture.painting.valid())
      guarded([&] { texture.bitmap = artwork.paint(texture.size).withSoftBorder(); });
  }
  return texture;
}

Texture& TextureCache::choose(Entry& entry, const Artwork& artwork, PixelSize seen) {
  Texture* standIn = nullptr;
  for (Texture& texture : entry.textures) {
    if (texture.size == seen) return texture;
    if (!canStandIn(texture.size, seen)) continue;
    if (!standIn || std::abs(texture.size.x - seen.x) < std::abs(standIn->size.x - seen.x))
      standIn = &texture;
  }
  if (!artwork.restless && (still_ || entry.textures.empty() || hasSettled(entry, seen))) {
    return paint(entry, artwork, seen);
  }
  return standIn ? *standIn
                 : paint(entry, artwork, glm::min(PixelSize(Vec2(seen) * kRoomToGrow), kLongestSide));
}

bool TextureCache::hasSettled(Entry& entry, PixelSize size) const {
  std::erase_if(entry.wishes, [&](const Wish& wish) { return wish.until < frame_ - 1; });
  const auto wish = std::ranges::find(entry.wishes, size, &Wish::size);
  if (wish == entry.wishes.end()) {
    entry.wishes.push_back({size, frame_, frame_});
    return false;
  }
  wish->until = frame_;
  return wish->until - wish->since >= kFramesToSettle;
}

Texture& TextureCache::paint(Entry& entry, const Artwork& artwork, PixelSize size) {
  Texture& texture = entry.textures.emplace_back();
  texture.size = size;
  texture.lastUsed = frame_;
  if (artwork.paintsAnywhere) {
    texture.painting = std::async(std::launch::async, artwork.paint, size);
    painting_.push_back(&texture);
  } else {
    store(texture, [&] { return artwork.paint(size); });
  }
  return texture;
}

void TextureCache::store(Texture& texture, const std::function<Bitmap()>& painted) {
  // What cannot be painted stays clear, so that it is reported once and not in every frame.
  Bitmap bitmap;
  if (!guarded([&] { bitmap = painted(); })) bitmap = Bitmap(texture.size);
  texture.opaque = bitmap.opaque();
  bitmap = bitmap.withSoftBorder();

  texture.handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height));
  if (!texture.handle) {
    throw Error("cannot make a texture of {}x{}: {}", texture.size.x, texture.size.y, SDL_GetError());
  }
  SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  if (texture.keepsBitmap) texture.bitmap = std::move(bitmap);
}

void TextureCache::finishPainting() {
  for (Texture* texture : std::exchange(painting_, {})) {
    store(*texture, [&] { return texture->painting.get(); });
  }
}

void TextureCache::clear() {
  finishPainting();
  entries_.clear();
}

void TextureCache::endFrame() {
  if (++frame_ % kFramesBetweenSweeps != 0) return;
  for (auto& [key, entry] : entries_) {
    entry.textures.remove_if([&](const Texture& texture) { return frame_ - texture.lastUsed > kFramesKept; });
  }
  std::erase_if(entries_, [](const auto& entry) { return entry.second.textures.empty(); });
}

}  // namespace engine
