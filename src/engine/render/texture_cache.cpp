#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kLongestSide = 4094;  // with its border, what every graphics card takes
constexpr int kFramesToSettle = 5;
constexpr int kFramesKept = 600;
constexpr int kFramesBetweenSweeps = 60;
// What was not drawn in the last frame is kept only up to about a screenful, so that a screen that has gone
// gives its pictures back before the next one has painted all of its own.
constexpr std::size_t kUnseenBytesKept = 4 << 20;
// A stand-in may be this much smaller or larger than it is seen before it blurs or shimmers.
constexpr float kSmallestStandIn = 0.75f;
constexpr float kLargestStandIn = 2;
constexpr float kRoomToGrow = 1.4f;

bool canStandIn(PixelSize size, PixelSize seen) {
  const Vec2 ratio = Vec2(size) / Vec2(seen);
  return std::min(ratio.x, ratio.y) >= kSmallestStandIn && std::max(ratio.x, ratio.y) <= kLargestStandIn;
}

Bitmap softlyBordered(const Artwork& artwork, PixelSize size) {
  Bitmap bitmap = artwork.bordered ? artwork.paint(size) : artwork.paint(size).withMargin(1);
  bitmap.softenBorder();
  return bitmap;
}

Painting paintBordered(const Artwork& artwork, PixelSize size) {
  Bitmap bordered = softlyBordered(artwork, size);
  Solidity solid = bordered.solidity(1);
  return {std::move(bordered), solid.opaque, solid.rows, std::move(solid.columns)};
}

Painting paintInPlace(const Artwork& artwork, PixelSize size, PixelView into) {
  artwork.paintInto(size, into);
  into.softenBorder();
  Solidity solid = into.solidity(1);
  return {Bitmap(), solid.opaque, solid.rows, std::move(solid.columns)};
}

TexturePointer makeTexture(SDL_Renderer* renderer, PixelSize size,
                           SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) {
  return TexturePointer(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, access, size.x, size.y));
}

// Deferred for a painting left to this thread, timed out for one still under way elsewhere.
std::future_status statusOf(const Texture& texture) {
  return texture.painting.wait_for(std::chrono::seconds(0));
}

PixelSize sizeOf(SDL_Texture* texture) {
  PixelSize size{0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

// In software a texture is plain memory, which a painter may fill as well as a bitmap of its own.
bool keepsPixelsInMemory(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

// What cannot be painted stays clear, so that it is reported once and not in every frame. A failure on
// another thread is reported from this one.
Painting paintedOrClear(const std::function<Painting()>& painted, PixelSize size) {
  Painting painting;
  if (!guarded([&] { painting = painted(); })) painting = {Bitmap(size).withSoftBorder(), false};
  return painting;
}

}  // namespace

std::size_t Texture::bytes() const {
  return static_cast<std::size_t>(size.x + 2) * (size.y + 2) * sizeof(Pixel) * (keepsBitmap ? 2 : 1);
}

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

TextureCache::TextureCache(SDL_Renderer* renderer, bool still)
    : renderer_(renderer), still_(still), paintsInPlace_(keepsPixelsInMemory(renderer)) {}

void TextureCache::attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  paintsInPlace_ = keepsPixelsInMemory(renderer);
}

const Texture& TextureCache::get(const Artwork& artwork, PixelSize seen, bool withBitmap) {
  Texture& texture = choose(entries_[artwork.key], artwork, glm::min(seen, kLongestSide));
  texture.lastUsed = frame_;
  if (withBitmap && !texture.keepsBitmap) {
    texture.keepsBitmap = true;
    // One still being painted keeps its own as it is stored.
    if (!texture.painting.valid())
      guarded([&] {
        texture.bitmap = softlyBordered(artwork, texture.size);
        texture.clearSquares = texture.bitmap.clearSquares(kClearSquare);
      });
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
  static uint64_t serials = 0;
  Texture& texture = entry.textures.emplace_back();
  texture.serial = ++serials;
  texture.size = size;
  texture.lastUsed = frame_;
  if (artwork.paintsAnywhere) {
    // Straight into the texture where it can be, or else with the border, so that only one copy of the
    // pixels waits for the frame's end.
    texture.painting = artwork.paintInto && lockInPlace(texture)
                           ? std::async(std::launch::async, paintInPlace, artwork, size, texture.locked)
                           : std::async(std::launch::async, paintBordered, artwork, size);
  } else {
    // At the frame's end, so that the pictures painted on other threads are all under way first.
    texture.painting = std::async(std::launch::deferred, paintBordered, artwork, size);
  }
  painting_.push_back(&texture);
  return texture;
}

bool TextureCache::lockInPlace(Texture& texture) {
  if (!paintsInPlace_) return false;
  const PixelSize bordered = texture.size + 2;
  TexturePointer handle = makeTexture(renderer_, bordered, SDL_TEXTUREACCESS_STREAMING);
  void* pixels = nullptr;
  int pitch = 0;
  if (!handle || SDL_LockTexture(handle.get(), nullptr, &pixels, &pitch) != 0) return false;
  if (pitch != bordered.x * static_cast<int>(sizeof(Pixel))) {
    SDL_UnlockTexture(handle.get());
    return false;
  }
  texture.locked = {static_cast<Pixel*>(pixels), bordered.x, bordered.y};
  texture.handle = std::move(handle);
  return true;
}

void TextureCache::store(Texture& texture, Painting painting) {
  texture.opaque = painting.opaque;
  texture.solidRows = painting.solidRows;
  texture.solidColumns = std::move(painting.solidColumns);
  Bitmap& bitmap = painting.bordered;
  if (const PixelView locked = std::exchange(texture.locked, {}); locked.pixels && bitmap.pixels.empty()) {
    if (texture.keepsBitmap) {
      texture.bitmap = Bitmap({locked.width, locked.height});
      std::copy_n(locked.pixels, texture.bitmap.pixels.size(), texture.bitmap.pixels.data());
      texture.clearSquares = texture.bitmap.clearSquares(kClearSquare);
    }
    SDL_UnlockTexture(texture.handle.get());
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    return;
  }

  if (!texture.handle || sizeOf(texture.handle.get()) != PixelSize(bitmap.width, bitmap.height))
    texture.handle = makeTexture(renderer_, {bitmap.width, bitmap.height});
  if (!texture.handle) {
    throw Error("cannot make a texture of {}x{}: {}", texture.size.x, texture.size.y, SDL_GetError());
  }
  SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  if (texture.keepsBitmap) {
    texture.bitmap = std::move(bitmap);
    texture.clearSquares = texture.bitmap.clearSquares(kClearSquare);
  }
}

void TextureCache::paintHere() {
  for (Texture* texture : painting_) {
    if (statusOf(*texture) == std::future_status::deferred) texture->painting.wait();
  }
}

void TextureCache::finishPainting() {
  std::vector<Texture*> painting = std::exchange(painting_, {});
  // Those left to this thread first, while the others go on.
  std::ranges::stable_partition(
      painting, [](const Texture* texture) { return statusOf(*texture) == std::future_status::deferred; });
  // Those painted elsewhere are given their textures while they paint.
  for (Texture* texture : painting) {
    if (!texture->handle && statusOf(*texture) == std::future_status::timeout)
      texture->handle = makeTexture(renderer_, texture->size + 2);
  }
  for (Texture* texture : painting) {
    store(*texture, paintedOrClear([&] { return texture->painting.get(); }, texture->size));
  }
}

void TextureCache::clear() {
  finishPainting();
  entries_.clear();
}

void TextureCache::endFrame() {
  const bool sweep = ++frame_ % kFramesBetweenSweeps == 0;
  // The least recently drawn go first, and of those the largest.
  std::vector<std::pair<const Texture*, std::size_t>> unseen;
  std::size_t unseenBytes = 0;
  for (const auto& [key, entry] : entries_) {
    for (const Texture& texture : entry.textures) {
      if (texture.lastUsed >= frame_ - 1) continue;
      unseen.emplace_back(&texture, texture.bytes());
      unseenBytes += texture.bytes();
    }
  }
  if (!sweep && unseenBytes <= kUnseenBytesKept) return;
  std::ranges::sort(unseen, [](const auto& a, const auto& b) {
    return std::pair(a.first->lastUsed, b.second) < std::pair(b.first->lastUsed, a.second);
  });
  std::unordered_set<const Texture*> dropped;
  for (const auto& [texture, bytes] : unseen) {
    if (unseenBytes <= kUnseenBytesKept && frame_ - texture->lastUsed <= kFramesKept) break;
    dropped.insert(texture);
    unseenBytes -= bytes;
  }
  if (dropped.empty()) return;
  for (auto& [key, entry] : entries_) {
    entry.textures.remove_if([&](const Texture& texture) { return dropped.contains(&texture); });
  }
  std::erase_if(entries_, [](const auto& entry) { return entry.second.textures.empty(); });
}

}  // namespace engine
