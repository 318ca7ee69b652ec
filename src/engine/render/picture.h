#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/drawable.h"

namespace engine {

struct Bitmap;

// A rectangle centred on the object, showing pixels that come from code. Until it has some it is plain
// `color`.
class Picture : public Drawable {
 public:
  Vec2 size{1};

  // Four bytes to a pixel, row by row from the top.
  void showPixels(int width, int height, std::span<const uint8_t> rgba);
  // The content of a PNG or JPEG file. If it is neither, returns false and stays as it was.
  bool showFile(std::string_view bytes);
  void clear() { bitmap_.reset(); }

  Rect localBounds() const override { return Rect::around({0, 0}, size); }
  void draw(Canvas& canvas) const override;
  void load(const Fields& fields) override;

 private:
  void show(Bitmap bitmap);

  std::shared_ptr<const Bitmap> bitmap_;
  uint64_t edition_ = 0;  // tells its pixels from all others
};

}  // namespace engine
