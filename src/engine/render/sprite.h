#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.h"

namespace engine {

struct SpriteCollection;
struct Tint;
struct SpriteImage;

// Shows one picture of a collection, with its pivot on the object.
class Sprite : public Drawable {
 public:
  // Stretches the picture to this size, keeping its sliced borders as they are.
  std::optional<Vec2> size;
  // Repeats the picture (between its sliced borders) instead of stretching it.
  bool tiled = false;
  // The share of its width that is shown, from the left. For progress bars.
  float fill = 1;

  // An unknown picture is reported, and leaves the sprite as it was. The empty name shows nothing.
  void show(std::string_view imageName);
  void show(int indexInCollection);
  const std::string& imageName() const;  // empty when it shows nothing
  int imageIndex() const;
  const SpriteImage* image() const { return image_; }

  Rect localBounds() const override;
  void draw(Canvas& canvas) const override;
  void load(const Fields& fields) override;

 private:
  Rect tilesInView(const Rect& view) const;
  bool drawTileByTile(Canvas& canvas, const Rect& area, Tint tint) const;

  const SpriteImage* image_ = nullptr;
  const SpriteCollection* collection_ = nullptr;  // of the last picture shown
};

}  // namespace engine
