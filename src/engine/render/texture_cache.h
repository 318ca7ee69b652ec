#pragma once

#include <functional>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Something that can be painted at any resolution.
struct Artwork {
  std::string key;  // the same key means the same picture
  // Called as late as the frame's end, so it holds what it paints rather than refers to it.
  std::function<Bitmap(PixelSize)> paint;
  // Seen at many sizes at once or never at rest, so not worth painting at an exact size.
  bool restless = false;
  // Its painting touches nothing shared, so it may run on another thread.
  bool paintsAnywhere = false;
  // It paints inside a clear border a pixel wide, which spares a copy of a large picture.
  bool bordered = false;
  // The same inside its clear border, straight into pixels of that size plus two each way; optional.
  std::function<void(PixelSize, PixelView)> paintInto;
};

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
using TexturePointer = std::unique_ptr<SDL_Texture, TextureDeleter>;

// An artwork's pixels inside their soft border, ready for a texture. Painted straight into the texture, it
// holds no pixels of its own.
struct Painting {
  Bitmap bordered;
  bool opaque = false;
  Rows solidRows;  // without the border
  std::vector<Columns> solidColumns;
};

inline constexpr int kClearSquare = 8;

// An artwork at one size, inside a soft border.
struct Texture {
  uint64_t serial = 0;  // no two textures share one
  PixelSize size;       // without the border
  bool opaque = false;
  Rows solidRows;
  std::vector<Columns> solidColumns;  // of each row
  TexturePointer handle;
  Bitmap bitmap;                      // kept only for turning by hand
  std::vector<uint8_t> clearSquares;  // of the bitmap, of kClearSquare pixels
  bool keepsBitmap = false;
  int64_t lastUsed = 0;
  std::future<Painting> painting;  // on another thread, until finishPainting
  PixelView locked;                // the texture's own pixels, while they are painted there

  std::size_t bytes() const;  // with its border
};

// Paints artworks at the size at which they are seen. While that size is changing, a near one stands in.
// Those that paint anywhere are painted side by side on other threads, and the rest on this one in
// finishPainting, while the others go on: the texture that `get` returns is ready to draw once
// finishPainting has returned.
class TextureCache {
 public:
  // For a `still`, a single frame, nothing stands in. With no renderer it paints but stores nothing.
  TextureCache(SDL_Renderer* renderer, bool still);
  void attach(SDL_Renderer* renderer);

  // `withBitmap` keeps its pixels beside the texture too.
  const Texture& get(const Artwork& artwork, PixelSize seen, bool withBitmap = false);
  bool painting() const { return !painting_.empty(); }
  // Paints those left to this thread now, rather than in finishPainting.
  void paintHere();
  void finishPainting();
  // Drops what has not been drawn for a while.
  void endFrame();
  void clear();

 private:
  // A size that has been asked for in every frame of a run.
  struct Wish {
    PixelSize size;
    int64_t since;
    int64_t until;
  };
  struct Entry {
    std::list<Texture> textures;
    std::vector<Wish> wishes;
  };

  Texture& choose(Entry& entry, const Artwork& artwork, PixelSize seen);
  bool hasSettled(Entry& entry, PixelSize size) const;
  Texture& paint(Entry& entry, const Artwork& artwork, PixelSize size);
  void store(Texture& texture, Painting painting);
  // Locks a new texture of the artwork's size with its border, to paint straight into; false where the
  // output keeps no pixels of its own that can be written in place.
  bool lockInPlace(Texture& texture);

  SDL_Renderer* renderer_;
  bool still_;
  bool paintsInPlace_;
  int64_t frame_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::vector<Texture*> painting_;
};

}  // namespace engine
