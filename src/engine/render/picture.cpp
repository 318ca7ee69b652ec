/*
 * Takes in raw RGBA bytes or an encoded image and keeps them as one shared bitmap. Both ways end
 * in show(Bitmap), which swaps the bitmap and numbers it anew, and draw() names its picture by
 * that number, so new pixels come under a new key.
 */
#include "engine/render/picture.h"

#include "engine/render/canvas.h"
#include "engine/render/image_library.h"
#include "engine/scene/object.h"

namespace engine {

REGISTER_COMPONENT(Picture);

void Picture::showPixels(int width, int height, std::span<const uint8_t> rgba) {
  // The product is worked out in 64 bits, so large sides cannot overflow an int. A 2x3 picture
  // needs exactly 24 bytes.
  if (width <= 0 || height <= 0 || std::ssize(rgba) != int64_t{4} * width * height) {
    throw Error("{} bytes do not make a picture of {}x{}", rgba.size(), width, height);
  }
  Bitmap bitmap({width, height});
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), 4 * width, SDL_PIXELFORMAT_BGRA32,
                    bitmap.pixels.data(), 4 * width);
  show(std::move(bitmap));
}

bool Picture::showFile(std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface =
      images().isPng(source) || images().isJpg(source) ? images().load(source, 0) : nullptr;
  if (source) SDL_RWclose(source);
  if (!surface) return false;
  show(Bitmap::take(surface));
  return true;
}

void Picture::show(Bitmap bitmap) {
  static uint64_t editions = 0;
  bitmap_ = std::make_shared<Bitmap>(std::move(bitmap));
  edition_ = ++editions;
}

void Picture::draw(Canvas& canvas) const {
  const Tint tint{shownColor(), additive};
  if (!bitmap_) return canvas.fill(owner().frame(), localBounds(), tint);
  // The closure shares ownership, so its pixels outlive a later clear() or show().
  canvas.draw({fmt::format("picture {}", edition_),
               [bitmap = bitmap_](PixelSize pixels) { return bitmap->resized(pixels); }},
              owner().frame(), localBounds(), tint);
}

void Picture::load(const Fields& fields) {
  Drawable::load(fields);
  fields.read("size", size);
}

}  // namespace engine
